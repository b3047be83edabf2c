// Runs one of the stand-alone tools of build/tools, as a developer would.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct ToolRun {
  int status;
  std::string out;  // standard output and standard error together
};

inline ToolRun run_tool(const std::string& tool, const std::string& args) {
  std::string cmd = std::string(MURGWAL_TOOLS_DIR) + "/" + tool + " " + args + " 2>&1";
  ToolRun r{-1, ""};
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace testsupport
