#pragma once

#include <QList>

#include <Varnel.hh>

#include "StaticIO.h"

#include <cstdint>
#include <memory>
#include <vector>

// One placed object (ILIObject) as the model and the editor see it: its number, its rectangle
// in the design space, the frame's saved content and what changed.
class TZynVRLLessonItem {
 public:
  // ChangeFlags bits, written back and cleared by the loaders.
  static constexpr std::uint8_t ChangeAttach = 0x01;    // attach to the current lesson item (new)
  static constexpr std::uint8_t ChangePosition = 0x02;
  static constexpr std::uint8_t ChangeRichText = 0x04;
  static constexpr std::uint8_t ChangeOther = 0x08;     // commit
  static constexpr std::uint8_t ChangeRemoved = 0x20;

  // An empty item: no object, so Number and Reserved are -1.
  TZynVRLLessonItem() = default;
  virtual ~TZynVRLLessonItem() = default;

  // Takes the object and reads what the frame needs of it (server calls); the frame record is
  // cleared first. Number, Position and Reserved stay as they are for an object; without one
  // Number and Reserved become -1.
  void SetLIObject(ILIObject_ptr Object);
  void SetChangeFlags(std::uint8_t Flags) { ChangeFlags = Flags; }

  std::int32_t Number = -1;
  TRect Position{0, 0, 0, 0};
  TStaticIO StaticIO;
  bool StaticIOValid = false;
  ILIObject_var LIObject;
  // The object's information object as SetLIObject read it, kept up to date by whoever sets
  // another one on the object, so that showing the item does not ask for it again.
  IInfoObject_var InfoObject;
  std::uint8_t ChangeFlags = 0;
  std::int32_t Reserved = -1;
  bool IsTal = false;
};

// Items are shared: a model's list and the editor may hold the same item.
using TZynVRLLessonItemPtr = std::shared_ptr<TZynVRLLessonItem>;
using TZynVRLLessonItems = std::vector<TZynVRLLessonItemPtr>;
using TZynVRLLessonItemLists = std::vector<TZynVRLLessonItems>;

// A new server placed object (type 58, not committed) with its item (Number 0, attach flag);
// nullptr when the object cannot be made or does not narrow.
TZynVRLLessonItemPtr CreateNewLessonItem();

bool IsItemChanged(const TZynVRLLessonItem* Item);
