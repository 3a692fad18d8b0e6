/*
 * One worker takes deliveries from the front of a queue, and released_ says how many it may take.
 * Posting, draining, lifting the hold and destruction can raise that count and wake the worker,
 * which signals back after each delivery. The mutex is let go while a delivery runs, so a delivery
 * may post more.
 */
#include "sdk/callback_thread.h"

namespace sdk {

CallbackThread::CallbackThread(bool held) : held_(held), worker_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    released_ = queue_.size();
  }
  changed_.notify_all();
  worker_.join();
}

void CallbackThread::Post(std::function<void()> delivery) {
  if (!delivery) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(delivery));
    if (!held_ || stopping_) released_ = queue_.size();
  }
  changed_.notify_all();
}

void CallbackThread::Drain() {
  // The worker would wait here for its own delivery to end, so it returns at once.
  if (std::this_thread::get_id() == worker_.get_id()) return;
  std::unique_lock lock(mutex_);
  // A held delivery may post another: the first pass releases one, and the second releases the one
  // it posted.
  while (!queue_.empty() || running_) {
    released_ = queue_.size();
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_ == 0 && !running_; });
  }
}

void CallbackThread::SetHeld(bool held) {
  {
    std::lock_guard lock(mutex_);
    held_ = held;
    if (!held) released_ = queue_.size();
  }
  changed_.notify_all();
}

void CallbackThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return released_ > 0 || (stopping_ && queue_.empty()); });
    if (released_ == 0) return;  // stopping, and nothing left to deliver
    std::function<void()> delivery = std::move(queue_.front());
    queue_.pop_front();
    --released_;
    running_ = true;
    lock.unlock();
    delivery();
    delivery = nullptr;  // what it holds goes before the thread reports itself idle
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace sdk
