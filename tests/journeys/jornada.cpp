#include "jornada.h"

#include "shell/loginstate.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/connectionlist.h"
#include "core/installcheck.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/greeting.h"
#include "shell/login/tform_pass.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "support/cityhallserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The subsystems register once a process, before the first journey starts, so
// the installation every journey starts from (and gets back when it ends, as
// the test programme puts it back after each test) holds them all.
class SubsistemasDaJornada : public ::testing::Environment {
public:
    void SetUp() override { lavrix::app::registerSubsystems(); }
};

[[maybe_unused]] ::testing::Environment* const subsistemasDaJornada =
    ::testing::AddGlobalTestEnvironment(new SubsistemasDaJornada);

} // namespace

namespace lavrix::test {

ModalWatch::ModalWatch()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    m_timer.start();
}

void ModalWatch::on(const QString& className, std::function<void(QWidget*)> handler, bool everyTime)
{
    m_handlers.insert(className, {std::move(handler), everyTime});
}

void ModalWatch::check()
{
    QWidget* w = QApplication::activeModalWidget();
    // A dialog the program reuses is answered again once it has closed.
    if (!w) m_busy = nullptr;
    if (!w || w == m_busy) return;
    // A handler may open another modal window; its own is answered once.
    m_busy = w;
    const QString name = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
    ++m_seen[name];
    auto it = m_handlers.find(name);
    if (it == m_handlers.end()) {
        if (!closeAny) unexpected << name;
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
        return;
    }
    const Handler h = it.value();
    if (!h.everyTime) m_handlers.erase(it);
    h.run(w);
}

LenientPrompts::LenientPrompts(ui::PromptService* previous) : m_previous(previous) { ui::setPrompts(this); }
LenientPrompts::~LenientPrompts() { ui::setPrompts(m_previous); }

ui::Answer LenientPrompts::ask(ui::PromptKind, const QString&, const QString& text, ui::Buttons buttons, ui::Answer)
{
    texts << text;
    switch (buttons) {
    case ui::Buttons::Ok: return ui::Answer::Ok;
    case ui::Buttons::OkCancel: return ui::Answer::Cancel;
    case ui::Buttons::YesNoCancel: return ui::Answer::Cancel;
    default: return ui::Answer::No;
    }
}

std::optional<QString> LenientPrompts::input(const QString&, const QString& label, const QString&, bool)
{
    texts << label;
    return std::nullopt;
}

int LenientPrompts::choose(const QString&, const QString& text, const QStringList&, int)
{
    texts << text;
    return -1;
}


void Journey::SetUp()
{
    ScreenTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The fixture's own connection stays open for the checks; the program
    // opens its own at login.
    core::setDatabase(db::Database());
    resetLoginState();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
    core::log::setTempFolderForTesting(dir.path());
    {
        QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("PATH"), dir.path());
    }
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    copySchemasBesideProgram(dir.path());
    core::TDBase entry;
    entry.Name = QStringLiteral("Escritório");
    entry.Host = testDatabase().target().toString();
    const bool pg = engine() == db::Engine::PostgreSQL;
    entry.User = pg ? TestDatabase::user() : QStringLiteral("lavrix");
    entry.Password = pg ? TestDatabase::password() : QStringLiteral("x");
    ASSERT_TRUE(core::ConnectionList::write(folder + QStringLiteral("DB.Lav"), {entry}));

    assemble();
}

void Journey::assemble()
{
    window = new shell::TMain_Form;
    program = app::assembleLavrix(*window, {QStringLiteral("lavrix")});
    // From here on the program is what it assembled: a journey stands in
    // only for outside peers (SMTP, city halls, banks, the court-monitoring
    // server, the clock), never for a service, screen or hook of its own.
    core::setInstallCheck([](const QString& what) {
        ADD_FAILURE() << "a journey installs its own " << what.toStdString()
                      << ": journeys drive the program as assembled and stand in only for outside peers";
        return false;
    });
    // A refused login would end the test program.
    window->encerraPrograma = [] {};
    // The screen of a firm's usual laptop: every screen must fit it.
    window->resize(1366, 768);
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

bool Journey::restart(const QString& user, const QString& password)
{
    core::setInstallCheck(nullptr);
    closeScreens();
    delete window;
    window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the program held in memory goes with it; the files stay.
    resetLoginState();
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    assemble();
    return logIn(user, password);
}

void Journey::TearDown()
{
    core::setInstallCheck(nullptr);
    if (window) {
        closeScreens();
        delete window;
        window = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetLoginState();
    core::log::setTempFolderForTesting({});
    // A journey that seals with a key in its folder (crypto::setKeyFile) leaves none behind.
    crypto::setKeyFile({});
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    ScreenTest::TearDown();
}

bool Journey::logIn(const QString& user, const QString& password)
{
    modals.on(QStringLiteral("TForm_pass"), [user, password](QWidget* w) {
        auto* d = static_cast<shell::TForm_pass*>(w);
        d->edit1()->setText(user);
        d->password()->setText(password);
        d->accept();
    });
    modals.on(QStringLiteral("TFrm_Contrato_Uso_Sistema"),
              [](QWidget* w) { static_cast<shell::TFrm_Contrato_Uso_Sistema*>(w)->Btn_AceitarClick(); });
    const bool ok = app::startLavrix(program, *window);
    modals.clear();
    return ok;
}

bool Journey::switchUser(const QString& user, const QString& password)
{
    // A user's first login renews the password the administrator gave: the
    // new one is typed into the login that follows.
    auto senha = std::make_shared<QString>(password);
    modals.on(
        QStringLiteral("TForm_pass"),
        [user, senha](QWidget* w) {
            auto* d = static_cast<shell::TForm_pass*>(w);
            d->edit1()->setText(user);
            d->password()->setText(*senha);
            d->accept();
        },
        true);
    modals.on(QStringLiteral("TForm_trocaSenha"), [senha](QWidget* w) {
        auto* d = static_cast<shell::TForm_trocaSenha*>(w);
        *senha = QStringLiteral("Renovada#2");
        d->edit2()->setText(*senha);
        d->edit3()->setText(*senha);
        d->Button1Click();
    });
    modals.on(QStringLiteral("TFrm_Contrato_Uso_Sistema"),
              [](QWidget* w) { static_cast<shell::TFrm_Contrato_Uso_Sistema*>(w)->Btn_AceitarClick(); });
    prompts.answer(ui::Answer::Yes); // "Deseja realmente trocar de usuário?"
    window->SpeedButton11Click();
    modals.clear();
    return core::session().userCode == user.toUpper();
}

void Journey::runCommand(const QString& command)
{
    program.menu->run(command);
    QCoreApplication::processEvents();
}

namespace {
// A child screen opens inside the work area and no larger than it; a screen
// that cannot shrink so far leaves the area scrolling, so nothing is cut off.
void expectFits(QMdiArea* area, QMdiSubWindow* frame)
{
    const QSize visivel = area->viewport()->size();
    const QRect g = frame->geometry();
    const QByteArray nome = frame->widget()->metaObject()->className();
    EXPECT_GE(g.left(), 0) << nome.constData();
    EXPECT_GE(g.top(), 0) << nome.constData();
    // A screen that never took its size opens as a 100 × 30 frame.
    EXPECT_TRUE(frame->widget()->width() >= 200 && frame->widget()->height() >= 100)
        << nome.constData() << " opened as a bare frame";
    // Below its layout's minimum a screen cuts its labels and squeezes its
    // buttons; measured once the pending layouts ran, as before a paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize minimo = frame->widget()->minimumSizeHint();
    EXPECT_TRUE(frame->widget()->width() >= minimo.width() && frame->widget()->height() >= minimo.height())
        << nome.constData() << " squeezed to " << frame->widget()->width() << " x " << frame->widget()->height()
        << " below its least " << minimo.width() << " x " << minimo.height();
    if (g.right() >= visivel.width())
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible()) << nome.constData() << " is cut off at the right";
    if (g.bottom() >= visivel.height())
        EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << nome.constData() << " is cut off below";
}
} // namespace

QWidget* Journey::findScreen(const QMetaObject* type)
{
    for (QMdiSubWindow* s : window->mdiArea->subWindowList())
        if (s->widget() && s->widget()->metaObject()->inherits(type)) {
            expectFits(window->mdiArea, s);
            return s->widget();
        }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->metaObject()->inherits(type)) return w;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->metaObject()->inherits(type)) return w;
    return nullptr;
}

void Journey::expectNoMessages()
{
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
}

void Journey::expectFramesFit()
{
    for (QMdiSubWindow* s : window->mdiArea->subWindowList())
        if (s->widget()) expectFits(window->mdiArea, s);
}

void Journey::closeScreens()
{
    LenientPrompts quiet(&prompts);
    for (QMdiSubWindow* s : window->mdiArea->subWindowList()) {
        if (QWidget* w = s->widget()) w->setAttribute(Qt::WA_DeleteOnClose, true);
        s->close();
        delete s;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && !w->inherits("QMenu")) {
            w->close();
            w->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString Journey::notAvailable() const { return core::notAvailableMessage(); }

} // namespace lavrix::test
