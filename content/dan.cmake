# Generates dat/shopinit.dan, the developers' text form of the shops that the
# item tables of the developer tools read, from the shops' record source:
# one line "shop-kind-item list" for each block of the source, the kind being
# the item type the shop buys (0 when none).
#
#   cmake -DSOURCE=.../shopinit.dat.rec -DOUT=.../shopinit.dan -P dan.cmake

cmake_minimum_required(VERSION 3.20)

# Item lists are full of ";", CMake's list separator: it stands as "<SC>"
# until the file is written.
file(READ ${SOURCE} text)
string(REPLACE "\r" "" text "${text}")
string(REPLACE ";" "<SC>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(out "# The shops of dat/shopinit.dat, generated from their source: shop-kind-items.\n")
set(nr "")
set(kind 0)
set(stock "")
set(key "")

macro(flush)
  if(NOT nr STREQUAL "")
    string(APPEND out "${nr}-${kind}-${stock}\n")
  endif()
  set(nr "")
  set(kind 0)
  set(stock "")
  set(key "")
endmacro()

foreach(line IN LISTS lines)
  string(STRIP "${line}" text)
  if(text STREQUAL "")
    flush()
  elseif(text MATCHES "^#")
  elseif(line MATCHES "^[ \t]")
    # A value goes on on an indented line: only the stock runs that long.
    if(key STREQUAL "towar")
      string(APPEND stock "${text}")
    endif()
  elseif(text MATCHES "^([A-Za-z0-9_.-]+):[ \t]*(.*)$")
    set(key "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    if(key STREQUAL "nr")
      set(nr "${value}")
    elseif(key STREQUAL "skupuje")
      set(kind "${value}")
    elseif(key STREQUAL "towar")
      set(stock "${value}")
    endif()
  endif()
endforeach()
flush()
string(REPLACE "<SC>" ";" out "${out}")
file(WRITE ${OUT} "${out}")
