#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/orders/CartEntry.h"

namespace {

// A child process buys a cart and plays through its delivery; the test kills it with SIGKILL at many
// moments and starts the game again over what it left on disk. The child is this test binary started anew
// (a fork alone would copy locks other threads hold, and hang on them under the sanitizers); the
// environment names its data folder and the pipe it reports on.
class DeliveryKillTest : public GameTest {
protected:
    static constexpr const char* kChildTest = "DeliveryKillTest.DISABLED_PlaysTheCartAsTheKilledChild";
    static constexpr const char* kChildFolder = "GROCELLA_KILL_CHILD_FOLDER";
    static constexpr const char* kChildPipe = "GROCELLA_KILL_CHILD_PIPE";

    static constexpr float kFrame = 0.1f;
    // Frames the child plays after buying: both lines (due 5 s and 10 s after the purchase) and their
    // delayed boxes are in the world well before the end.
    static constexpr int kPlayFrames = 130;
    // The cart: product class and boxes.
    const std::vector<std::pair<ProductClass, int>> cart{{ProductClass::MILK, 3}, {ProductClass::COLA, 2}};

    // In the child: plays out of the start-up window, buys the cart, plays on. After every frame it writes
    // one byte to the pipe: 'w' when the frame wrote the save, '.' otherwise. Never returns.
    [[noreturn]] void RunChild(int out) {
        Build(false);
        Frames(40, kFrame);  // 4 s: deliveries come one box a frame, not all at once
        for (const auto& [kind, boxes] : cart) {
            ProductData* product = products->GetProductData(kind);
            if (ProductLicenseData* license = product->ProductLicense()) products->UnlockLicense(license);
            products->AddToCart(product, boxes);
        }
        int lastIndex = DataSaver::GetLastSaveIndex();
        auto report = [&] {
            const int index = DataSaver::GetLastSaveIndex();
            const char mark = index != lastIndex ? 'w' : '.';
            lastIndex = index;
            if (::write(out, &mark, 1) != 1) ::_exit(3);
        };
        report();  // 'b'-frame: the purchase comes next
        products->BuyCurrentCart();
        report();
        for (int i = 0; i < kPlayFrames; ++i) {
            Frames(1, kFrame);
            report();
        }
        ::_exit(0);
    }

    // Starts the child and kills it once it has reported `frames` frames and `delayMicros` more have passed;
    // -1 lets it run to the end. Returns the marks it wrote.
    std::string RunAndKill(int frames, int delayMicros) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        const std::string filter = std::string("--gtest_filter=") + kChildTest;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::setenv(kChildFolder, folder.c_str(), 1);
            ::setenv(kChildPipe, std::to_string(pipeFds[1]).c_str(), 1);
            ::execl("/proc/self/exe", "grocella_tests", filter.c_str(), "--gtest_also_run_disabled_tests",
                    static_cast<char*>(nullptr));
            ::_exit(4);
        }
        ::close(pipeFds[1]);
        std::string marks;
        char mark = 0;
        while ((frames < 0 || static_cast<int>(marks.size()) < frames) && ::read(pipeFds[0], &mark, 1) == 1)
            marks.push_back(mark);
        if (frames >= 0) {
            ::usleep(static_cast<useconds_t>(delayMicros));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        return marks;
    }

    // The game started again over the child's data folder: boxes per catalogue id, in orders and in the
    // world.
    struct Found {
        std::map<int, int> ordered, inWorld;
        float dollars = 0;
    };
    Found Restart() {
        engine::DataFolder::Set(folder);
        loop = std::make_unique<engine::Loop>();
        ClearStaticEvents();
        Build(false);
        Frames(4);
        Found found;
        for (const auto& line : orders->orders) found.ordered[line->productId] += line->amount;
        for (CardboxGeneral* box : environment->GetAllCardboxes())
            if (GeneralProduct* item = box->GetProductData()) found.inWorld[item->productId] += 1;
        found.dollars = saver->GetDollars();
        loop = std::make_unique<engine::Loop>();
        ClearStaticEvents();
        return found;
    }
};

}  // namespace

// The killed child: plays the purchase in the folder the test names. Run only by the test above.
TEST_F(DeliveryKillTest, DISABLED_PlaysTheCartAsTheKilledChild) {
    const char* childFolder = std::getenv(kChildFolder);
    const char* pipe = std::getenv(kChildPipe);
    if (!childFolder || !pipe) GTEST_SKIP() << "started by DeliveryKillTest only";
    std::filesystem::remove_all(folder);
    folder = childFolder;
    engine::DataFolder::Set(folder);
    RunChild(std::atoi(pipe));
}

// Killed at any moment of a purchase and its delivery, the game finds each bought box exactly once after a
// restart, as a pending order or as a box, and the money paid only when the stock is there.
TEST_F(DeliveryKillTest, AKillAtAnyMomentLeavesEachBoughtBoxExactlyOnce) {
    const std::string marks = RunAndKill(-1, 0);
    ASSERT_EQ(static_cast<int>(marks.size()), kPlayFrames + 2);
    const Found full = Restart();
    ASSERT_TRUE(full.ordered.empty()) << "an uninterrupted run delivers everything";
    ASSERT_EQ(full.inWorld.size(), cart.size());
    const float price = NewGame::kDollars - full.dollars;
    ASSERT_GT(price, 0.0f);

    // Kill points: during the purchase (after its mark, at spread delays), then around every frame that
    // wrote the save, with the ones just before and after.
    std::vector<std::pair<int, int>> kills;  // frames reported, then microseconds
    for (int micros = 0; micros <= 6000; micros += 500) kills.emplace_back(1, micros);
    std::mt19937 random(16);
    std::uniform_int_distribution<int> delay(0, 4000);
    for (int i = 2; i < static_cast<int>(marks.size()); ++i) {
        if (marks[static_cast<size_t>(i)] != 'w') continue;
        for (int k = i - 1; k <= i + 2; ++k) {
            kills.emplace_back(k, 0);
            kills.emplace_back(k, delay(random));
        }
    }
    int checked = 0;
    for (const auto& [frame, micros] : kills) {
        if (frame > kPlayFrames + 1) continue;
        SCOPED_TRACE("killed after frame " + std::to_string(frame) + " + " + std::to_string(micros) + " us");
        RunAndKill(frame, micros);
        const Found found = Restart();
        std::map<int, int> total = found.ordered;
        for (const auto& [id, boxes] : found.inWorld) total[id] += boxes;
        if (found.dollars == NewGame::kDollars) {
            EXPECT_TRUE(total.empty()) << "nothing paid, nothing received";
        } else {
            EXPECT_FLOAT_EQ(found.dollars, NewGame::kDollars - price);
            EXPECT_EQ(total, full.inWorld) << "every bought box once, as an order or a box";
        }
        ++checked;
    }
    EXPECT_GE(checked, 20);
}
