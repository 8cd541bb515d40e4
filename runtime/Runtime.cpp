/*
 * Holds one run of the app together and does its work in runDue, which takes turns between
 * destroying removed objects and running one due piece of scheduled work. Objects given to
 * destroyLater wait in a list and wake the host, so that a coming runDue destroys them. Residents
 * are made on demand and listed in the order in which they were completed.
 */
#include "runtime/Runtime.h"

#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/files/Files.h"
#include "runtime/input/Keyboard.h"
#include "runtime/input/Touches.h"
#include "runtime/qt/WorkerThreads.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tindrel {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(Host& host, Devices& devices)
    : host_(host), devices_(devices), scheduler_(std::make_unique<Scheduler>(host)),
      stage_(std::make_unique<Stage>(host.info().screen)), touches_(std::make_unique<Touches>(*stage_)),
      keyboard_(std::make_unique<Keyboard>(*stage_))
{
    assert(!running);
    running = this;
    mountAppFiles();
    startQtWorkerThreads();
}

Runtime::~Runtime()
{
    stage_->removeAll();
    destroyRemoved();
    // Youngest first: a resident that asks for another in its constructor is listed after it, so
    // it goes while the other still exists.
    while (!residents_.empty()) {
        const Resident youngest = std::move(residents_.back());
        residents_.pop_back();
    }
    running = nullptr;
}

Runtime& Runtime::current()
{
    assert(running);
    return *running;
}

void Runtime::runDue()
{
    // What falls due meanwhile waits for the next call, so that slow work cannot starve touch and paint.
    const Milliseconds time = host_.now();
    do
        destroyRemoved();
    while (scheduler_->runNext(time));
}

std::optional<Milliseconds> Runtime::nextDue()
{
    return scheduler_->nextDue();
}

void Runtime::destroyLater(std::unique_ptr<Owner> object)
{
    removed_.push_back(std::move(object));
    host_.wake();
}

void Runtime::destroyRemoved()
{
    // A destructor may add to the list again, so each batch is moved out before it is cleared.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void* Runtime::findResident(std::type_index type) const
{
    const auto found = std::ranges::find(residents_, type, &Resident::type);
    return found == residents_.end() ? nullptr : found->object.get();
}

void* Runtime::addResident(std::type_index type, std::shared_ptr<void> object)
{
    return residents_.emplace_back(Resident{type, std::move(object)}).object.get();
}

} // namespace tindrel
