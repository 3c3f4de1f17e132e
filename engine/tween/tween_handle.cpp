/*
 * Forwards the calls made on a handle to its tween or sequence. Each call locks the weak pointer
 * first and does nothing, or returns false or 0, if the object is gone. The shared pointer from
 * that lock keeps the object alive until the call is over.
 */
#include "engine/tween/tween_handle.h"

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace eng {

bool TweenRef::IsActive() const {
  auto t = Lock();
  return t && t->IsActive();
}

void TweenRef::Kill(bool complete) const {
  auto t = Lock();
  if (!t) return;
  // A step's Kill and Complete return at once when nested, so the caller gets a warning instead of
  // silence.
  if (t->nested()) {
    log::Warning("A tween inside a sequence stops with its sequence; kill the sequence instead");
    return;
  }
  if (complete) t->Complete();
  else t->Kill();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // A TweenHandle may also hold a Timer, which has no ease, hence the checked cast.
  if (auto t = std::dynamic_pointer_cast<Tweener>(Lock())) t->SetEase(ease);
  return *this;
}

SequenceHandle::SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenOptions(sequence) {}

std::shared_ptr<Sequence> SequenceHandle::LockSequence() const {
  // The unchecked cast holds because a SequenceHandle is built only from a Sequence or empty; null
  // stays null.
  return std::static_pointer_cast<Sequence>(Lock());
}

SequenceHandle& SequenceHandle::Append(const TweenRef& step) {
  if (auto s = LockSequence()) s->Append(step.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenRef& step) {
  if (auto s = LockSequence()) s->Join(step.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenRef& step) {
  if (auto s = LockSequence()) s->Insert(at, step.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (auto s = LockSequence()) s->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  if (auto s = LockSequence()) s->AppendCallback(std::move(fn));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> fn) {
  if (auto s = LockSequence()) s->InsertCallback(at, std::move(fn));
  return *this;
}

float SequenceHandle::Duration() const {
  auto s = LockSequence();
  return s ? static_cast<float>(s->duration()) : 0.f;
}

}  // namespace eng
