#include "shell/login/abertura.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/files/connectionlist.h"
#include "core/files/profilefile.h"
#include "core/routines/documentosged.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/legendas.h"
#include "core/routines/log.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/greeting.h"
#include "shell/login/logoslocais.h"
#include "shell/login/passwordroutines.h"
#include "shell/login/programinfo.h"
#include "shell/main/arquivoged.h"
#include "shell/main/instalacao.h"
#include "shell/login/tform_dbase.h"
#include "shell/login/tform_pass.h"
#include "shell/menu/installationmenus.h"
#include "shell/menu/mainmenu.h"
#include "shell/menu/menucommands.h"
#include "shell/security/profiles/perfilregras.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace lavrix::shell {

namespace {

QList<QPair<QString, QString>>& entries() { return core::entradasLegenda(); }

bool parameter(const QString& name) { return core::datamGer().isOpen() && core::datamGer().LeParametroLogico(name); }

void setVisible(MainMenu& m, const char* name, bool v)
{
    if (QAction* a = m.action(QString::fromLatin1(name))) a->setVisible(v);
}

void setButtonVisible(MainMenu& m, const char* name, bool v)
{
    if (QToolButton* b = m.button(QString::fromLatin1(name))) {
        for (QToolBar* bar : {m.speedPanel(), m.toolBar()})
            if (QAction* holder = bar->findChild<QAction*>(QString::fromLatin1(name) + QStringLiteral("_acao")))
                holder->setVisible(v);
        b->setVisible(v);
    }
}

QString windowCaption(bool withFolder)
{
    QString caption = (QStringLiteral("Sistema de Controle - ") + productName()).left(62);
    caption += QStringLiteral("  V ") + programVersion() + QStringLiteral(" Usuário: ") + core::session().userCode;
    caption += QStringLiteral("  DB-") + connectionChoice().target;
    // The folder of the connection list in use.
    const QString folder = QFileInfo(core::ConnectionList::defaultPath()).absolutePath() + QLatin1Char('/');
    if (withFolder) caption += QStringLiteral("  Seleção de DB em ") + folder;
    return caption;
}

} // namespace

Abertura::Abertura(QMainWindow* window, MainMenu* menu, QObject* parent)
    : QObject(parent ? parent : window), m_window(window), m_menu(menu), m_arguments(QCoreApplication::arguments())
{
}

const QList<QPair<QString, QString>>& Abertura::captionEntries() { return entries(); }

void Abertura::applyLabelCaptions(MainMenu& menu, const QString& file)
{
    entries().clear();
    if (!QFileInfo::exists(file)) return;
    bool ok = false;
    const QString text = core::readLegacyText(file, &ok);
    if (!ok) return;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        const qsizetype hash = line.lastIndexOf(QLatin1Char('#'));
        if (hash < 0) continue;
        entries() << qMakePair(line.left(hash), line.mid(hash + 1));
    }
    const QList<QAction*> actions = menu.window()->findChildren<QAction*>();
    for (const auto& [key, caption] : entries()) {
        for (QAction* a : actions) {
            const QString text = a->text();
            if (text.mid(3).toUpper() == key.toUpper()) a->setText(text.left(3) + caption);
        }
    }
}

bool Abertura::login()
{
    TForm_pass dialog(m_window);
    dialog.editarSenha()->setVisible(applicationLoginMode());
    int result = TForm_pass::TryAgain;
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = dialog.inicia();
        if (result == TForm_pass::LoggedIn || result == TForm_pass::Quit) break;
    }
    if (result == TForm_pass::Quit) m_quit = true;
    return result == TForm_pass::LoggedIn;
}

bool Abertura::run(bool reload, bool silent)
{
    m_refused = false;
    m_quit = false;
    const PerfilInstalacao profile = perfilAtual();
    m_menu->setInstallationCode(profile.Codigo);
    m_menu->setParameterReader(parameter);
    core::datamGer().setInstalacao(profile.Codigo);

    // 1. Captions of Label.txt.
    applyLabelCaptions(*m_menu, core::LocalFiles::readPath(QStringLiteral("Label.txt")));

    // 2-4. Database choice and login.
    if (!silent) {
        connectionChoice().target = QStringLiteral("Lavrix_SQL");
        TForm_dBase choice(m_window);
        choice.Inicia();
        if (connectionChoice().notFound()) {
            m_window->close();
            return false;
        }
        if (!login()) {
            m_window->close();
            if (m_quit) {
                if (m_hooks.quit) m_hooks.quit();
                else QApplication::exit(0);
            }
            return false;
        }
    } else if (!core::database().isOpen()) {
        // The same target, user and password as the session's login.
        core::database().reopen();
    }
    if (m_hooks.afterConnect) m_hooks.afterConnect();

    // 6. Menus by installation and firm kind.
    AjustaMenusInstalacao(*m_menu, profile.Codigo);
    Nomeia(*m_menu, profile.Tipo, profile.Codigo);

    // 7. The greeting (and the birthday window).
    if (!silent) NomeUsuarioExibicao(core::session().userCode);

    // 9. Window caption.
    m_window->setWindowTitle(windowCaption(true));

    // 10. The data module; it refuses a database older than the program.
    // The previous user's component rules leave the main window first.
    if (m_ranBefore) {
        ui_common::DesfazRegrasTela(m_window);
        ui_common::descartaRegrasSeguranca();
    }
    // The component rules and the profile-rule cache follow the session's
    // chosen profiles (none after a user switch; the same after a reconnection).
    core::datamGer().setPerfis(core::session().profileIds.split(QLatin1Char(','), Qt::SkipEmptyParts));
    try {
        core::datamGer().Abre(reload);
    } catch (const core::DatabaseVersionRefused&) {
        m_window->close();
        return false;
    }
    perfilRegras().CarregaPerfilRegra();

    // 11-12. Version control and its audit row.
    db::Database& db = core::database();
    m_check = checkVersion(db, programVersion());
    if (!m_check.allowsLogin()) {
        m_window->repaint();
        ui::showMessage(m_check.rules.loginMessage);
        m_refused = true;
        m_window->close();
        return false;
    }
    if (m_check.outdated()) {
        m_window->repaint();
        ui::showMessage(outdatedVersionMessage());
    }
    core::GravaSegPar5(QStringLiteral("TControleVersao"), QStringLiteral("Logon"), core::UserSession() + core::SerialNum(),
                       programVersion(), m_check.auditText(programVersion()), core::TDatam_Ger::IPLocal());

    // 13. Court-movement import only with its folder configured.
    HabilitaImportacaoAndamentos(*m_menu);

    // 14. The financial data module.
    core::IniciaModuloFinanceiro();

    // The firm's logos as stored in the database become this machine's
    // copies, which the next login window and main window show.
    try {
        copiaLogosLocais(db, core::PastaBaseLavrix());
    } catch (const std::exception&) {
        // A copy that cannot be refreshed leaves the one the machine has.
    }

    // 16. Terms of use, once per user.
    {
        db::Query q = db.query(QStringLiteral("SELECT Aviso_Contrato, Aviso_NV FROM Rirod_Sistema WHERE Codigo = :u"),
                               {{QStringLiteral("u"), core::session().userCode}});
        q.exec();
        if (q.next()) {
            const bool termsPending = q.toInt(QStringLiteral("Aviso_Contrato")) == 0;
            const bool newsPending = q.toInt(QStringLiteral("Aviso_NV")) == 1;
            if (termsPending) {
                TFrm_Contrato_Uso_Sistema terms(m_window);
                terms.exec();
                if (!terms.accepted()) return false;
            }
            // 17. System news.
            if (newsPending && m_hooks.news) m_hooks.news();
        }
    }

    adjustMenus(silent);
    // The document-link switch the record deletions read, as it is at start.
    core::DefineDeletaGedVinculo(parameter(QStringLiteral("DeletaGedVinculo")));
    // The case-object value captions of the installation.
    core::Labels();
    // The main window takes the user's captions and component rules.
    ui_common::AplicaRegrasTela(m_window);

    // 23. Forced time-sheet entry.
    if (core::session().forcedTimesheet && m_hooks.forcedTimesheet) {
        m_menu->setAllEnabled(false);
        m_hooks.forcedTimesheet(core::session().forcedTimesheetDays);
        m_menu->setAllEnabled(true);
    }

    // 28. Embedded browser; 29. the agenda at start.
    if (parameter(QStringLiteral("MostraBrowser")) && m_hooks.browser) {
        try {
            m_hooks.browser();
        } catch (...) {
        }
    }
    // The user's running time-sheet project timers.
    try {
        ui_common::Insere_abreProjetoFT({}, {}, {}, {}, {}, {}, false);
    } catch (const std::exception& e) {
        core::auditLog(QStringLiteral("Timers de projeto não reabertos: ") + QString::fromUtf8(e.what()));
    }
    m_ranBefore = true;
    // 29. A document shortcut file on the command line opens its document;
    // without one, the agenda's check. Visitors get neither.
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::Visitante), false)) {
        // The program's own options ("--embedded") are not files.
        QStringList arquivos = m_arguments.mid(1);
        arquivos.removeIf([](const QString& a) { return a.startsWith(QLatin1String("--")); });
        if (!arquivos.isEmpty()) {
            QString documento;
            if (!LeAtalhoGed(arquivos.first(), documento)) return true;
            if (!documento.isEmpty()) AbreDocGed(*m_menu, documento);
        } else if (m_hooks.agenda) {
            m_hooks.agenda();
        }
    }
    return true;
}

void Abertura::adjustMenus(bool silent)
{
    MainMenu& m = *m_menu;
    const QString code = m.installationCode();
    // 18. The component-permission switch only for administrators.
    setVisible(m, "HabilitarDesabilitarregradesegurana1",
               core::VerificaAcesso(QString::fromLatin1(core::access::AdministradorTeste), false));
    // 19. Profile rules.
    if (parameter(QStringLiteral("HabilitaPerfilRegraCliente"))) {
        if (!silent) {
            setVisible(m, "MnTrocaUsuario", true);
            if (m_hooks.profiles) m_hooks.profiles(silent);
        }
    } else {
        setVisible(m, "MnTrocaUsuario", false);
    }
    // 20. Deadline and task panel.
    if (core::datamGer().sistemaLogico(QStringLiteral("Mostra_lista_pend")) && m_hooks.deadlinePanel)
        m_hooks.deadlinePanel(!silent);
    // 21.
    setVisible(m, "CClassificaodeclientes1", code == QLatin1String("Norvik") || code == QLatin1String("Tessar")
                                                 || parameter(QStringLiteral("HabilitaClassificacaoCliente")));
    setVisible(m, "menuTrocaFatFT", parameter(QStringLiteral("HabilitaTrocaFaturaFichaTempo")));
    setVisible(m, "mnuCustosXReceitas", parameter(QStringLiteral("UsaCustoReceita")));
    // 24. The newer tool bar, once per run.
    if (parameter(QStringLiteral("NovoMenu")) && !m_ranBefore) {
        m.speedPanel()->setVisible(false);
        m.toolBar()->setVisible(true);
    }
    // 25. Other-party buttons.
    const bool otherParty = code == QLatin1String("Velden") || parameter(QStringLiteral("AtalhoOutraParte"));
    for (const char* b : {"spbtnCOP1", "spbtnCOP2", "ToolButton13", "ToolButton14"}) setButtonVisible(m, b, otherParty);
    // 26. New monitored folder only with the robot configured.
    if (QAction* a = m.action(QStringLiteral("N4NovaPastaVigilo1")))
        a->setEnabled(core::ExisteConfigRobo());
    // 27. Folder-screen levels.
    const bool level2 = parameter(QStringLiteral("NovoMenuPastasNivel2"));
    const bool level3 = parameter(QStringLiteral("NovoMenuPastasNivel3"));
    const bool consultive = parameter(QStringLiteral("PastaConsultiva"));
    setVisible(m, "MenuPastasNivel2", level2);
    setButtonVisible(m, "ToolBtnPastas2", level2);
    setVisible(m, "NivelPastasDiv", level2);
    setVisible(m, "MenuPastasNivel3", level3);
    setButtonVisible(m, "ToolBtnPastas3", level3);
    setVisible(m, "MenuPastasConsultivo", consultive);
    setButtonVisible(m, "ToolBtnPastasConsultivo", consultive);
    QAction* shortcut = m.action(QStringLiteral("N14ControledePastasAtalho1"));
    setButtonVisible(m, "ToolBtnLanamentoRpidodePastas", shortcut && shortcut->isVisible());
    const QList<QPair<const char*, const char*>> hints{{"MenuPastasNivel2", "ToolBtnPastas2"},
                                                       {"MenuPastasNivel3", "ToolBtnPastas3"},
                                                       {"MenuPastasConsultivo", "ToolBtnPastasConsultivo"},
                                                       {"N14ControledePastasAtalho1", "ToolBtnLanamentoRpidodePastas"},
                                                       {"N1ControledePastasProcessos1", "SpeedButton9"}};
    for (const auto& [item, button] : hints) {
        QAction* a = m.action(QString::fromLatin1(item));
        QToolButton* b = m.button(QString::fromLatin1(button));
        if (a && b && a->isVisible()) b->setToolTip(a->text().remove(QLatin1Char('&')));
    }
}

} // namespace lavrix::shell
