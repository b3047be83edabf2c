// Singly linked lists with a header cell, for the world lists. A position is
// a cell; the element "at" position p is the one in the cell after p, so the
// first position is the header and the end position is the last cell.
#pragma once

#include <utility>

template <class T>
struct LCell {
  T ELEMENT{};
  LCell* NEXT = nullptr;
};

template <class T>
class LList {
 public:
  using Cell = LCell<T>;
  // A list always has its header cell, so a list never started is empty.
  LList() { reset(); }
  LList(const LList&) = delete;
  LList& operator=(const LList&) = delete;
  ~LList() { release(); }

  Cell* header() const { return head_; }
  // A fresh header cell; any cells held before are released.
  void reset() {
    release();
    head_ = new Cell();
  }
  void release() {
    Cell* c = head_;
    while (c) {
      Cell* n = c->NEXT;
      delete c;
      c = n;
    }
    head_ = nullptr;
  }

 private:
  Cell* head_ = nullptr;
};
