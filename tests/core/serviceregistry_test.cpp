#include "support/scriptedprompts.h"

#include "core/serviceregistry.h"
#include "platform/ui/failure.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class Calendario {
public:
    virtual ~Calendario() = default;
    virtual int diasUteis() const = 0;
};

class CalendarioFixo final : public Calendario {
public:
    int diasUteis() const override { return 21; }
};

} // namespace

TEST(ServiceRegistry, AnInstalledServiceIsFoundUntilRemoved)
{
    EXPECT_EQ(core::service<Calendario>(), nullptr);
    core::installService<Calendario>(std::make_shared<CalendarioFixo>());
    ASSERT_NE(core::service<Calendario>(), nullptr);
    EXPECT_EQ(core::requireService<Calendario>().diasUteis(), 21);
    core::installService<Calendario>(nullptr);
    EXPECT_EQ(core::service<Calendario>(), nullptr);
}

TEST(ServiceRegistry, AMissingServiceTellsTheUserAndAbortsQuietly)
{
    test::ScriptedPrompts prompts;
    EXPECT_THROW(core::requireService<Calendario>(), ui::Abort);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Esta função não está disponível nesta versão do Lavrix.")});
}
