#include "support/failure_sink.h"

#include <mutex>

namespace rm {

thread_local std::vector<std::string>* FailureSink::current = nullptr;

void FailureSink::Listen() {
    static std::once_flag listening;
    // The listeners take ownership of what they are given.
    std::call_once(listening, [] { testing::UnitTest::GetInstance()->listeners().Append(new FailureSink); });
}

void FailureSink::OnTestPartResult(const testing::TestPartResult& result) {
    if (result.failed() && current) current->push_back(result.message());
}

}  // namespace rm
