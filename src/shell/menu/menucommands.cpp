#include "shell/menu/menucommands.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/atualizacaoarquivos.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/workstation.h"
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/tform_pass.h"
#include "shell/main/arquivoged.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QWidget>
#include <exception>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

QString textoRecusaLogin(OperacaoPapel op)
{
    const QString acao = op == OperacaoPapel::TrocaNumeroPastas ? s("trocar numeração de pastas")
                                                                : s("realizar a importação da Wendal");
    return s("Atenção! Seu usuário não possui permissão para %1, \npois o padrão de login no sistema está desatualizado.\n"
             "Para que você possa executar a rotina com segurança, é necessário que o escritório faça \na migração para o "
             "novo formato de login dos usuários no sistema. \nEntre em contato com a Tessar.")
        .arg(acao);
}

QString textoRecusaBanco(OperacaoPapel op)
{
    const QString acao = op == OperacaoPapel::TrocaNumeroPastas ? s("trocar numeração de pastas")
                                                                : s("realizar a importação da Wendal");
    return s("Atenção! O usuário do banco de dados não possui permissão para %1. \nEntre em contato com a Tessar.").arg(acao);
}

// A copy of the command's row that opens `screen` in the given way.
MenuCommand linhaCom(const QString& comando, Opening abertura, const char* tela)
{
    MenuCommand c = *findCommand(comando);
    c.opening = abertura;
    c.screen = tela;
    return c;
}

// What the menu sets on a report screen before showing it.
auto preparaRelatorio(const QString& legenda, const QString& titulo, int tipo, bool usaView)
{
    return [=](QWidget* w) {
        w->setWindowTitle(legenda);
        if (auto* edit = w->findChild<QLineEdit*>(s("edtTitulo"))) edit->setText(titulo);
        w->setProperty("tipoRelatorio", tipo);
        w->setProperty("usaView", usaView);
    };
}

void abreGerador(MainMenu& menu)
{
    const bool merrow = menu.installationCode() == QLatin1String("Merrow");
    menu.openWith(linhaCom(s("IGeradordeRelatrios1"), Opening::Modal, merrow ? "TfrmRelatoriosMerrow" : "TfrmRelatorios"),
                  preparaRelatorio(s("Gerador de Relatórios"), QString(), 0, true));
}

void relatoriosExternos()
{
    const QString arquivo = ui::prompts().openFile(s("Abrir"), core::InstallationSettings::folder(),
                                                   s("Planilha do Excel (*.xls);;Planilhas Excel 2007 (*.xlsm)"));
    // Nothing is reported when the spreadsheet cannot be opened.
    if (!arquivo.isEmpty()) ui_common::abreComProgramaPadrao(arquivo);
}

void suporteOnline()
{
    QString programa = core::InstallationSettings::value(s("ProgramaSuporte"), s("suporte")).toString().trimmed();
    if (!programa.isEmpty() && QDir::isRelativePath(programa)) programa = core::InstallationSettings::folder() + programa;
    const QFileInfo info(programa);
    if (programa.isEmpty() || !info.isFile() || !info.isExecutable()) {
        ui::warning(s("Aplicativo de acesso remoto não localizado no diretório do Lavrix."));
        return;
    }
    ui::information(s("Atenção : \nEsta opção irá iniciar uma conexão remota com o analista de suporte.\n\n"
                      "Favor iniciar o atendimento via telefone e solicitar ao analista a configuração de acesso.\n\n\n"
                      "Tessar"));
    if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath()))
        ui::warning(s("Não foi possível iniciar o aplicativo de acesso remoto."));
}

void integracaoTornel(MainMenu& menu)
{
    if (core::datamGer().sistemaLogico(s("usaTornel"))) {
        menu.openWith(linhaCom(s("HIntegracaoTornel1"), Opening::Modal, "TFrm_Tornel"));
        return;
    }
    const QString endereco =
        core::InstallationSettings::value(s("EnderecoTornel"), s("https://www.tornel.com.br")).toString();
    ui::information(s("A ferramenta Tornel não está habilitada. Não será possível realizar a integração.\n"
                      "O Tornel é um software especialmente desenvolvido para a gestão da produtividade e desempenho.\n")
                    + endereco);
}

void registraOutlook()
{
    const QString alvo = connectionChoice().target;
    const qsizetype dois = alvo.indexOf(QLatin1Char(':'));
    const QString host = dois < 0 ? alvo : alvo.left(dois);
    const QString banco = dois < 0 ? QString() : alvo.mid(dois + 1).left(200);
    core::GravaValorRegistro(s("Lavoutlook"), s("Host"), host);
    core::GravaValorRegistro(s("Lavoutlook"), s("BD"), banco);
    ui::information(s("GED Outlook registrado com sucesso !"));
}

void desregistraOutlook()
{
    if (!ui::confirm(s("Deseja realmente desregistrar o GED Outlook ?"), s("GED Outlook"))) return;
    core::ApagaValorRegistro(s("Lavoutlook"), s("Host"));
    core::ApagaValorRegistro(s("Lavoutlook"), s("BD"));
    ui::information(s("Registro excluido com sucesso !"));
}

} // namespace

ResultadoPapel TestaPapelBanco(db::Database& db, OperacaoPapel operacao, const QString& login)
{
    if (db.engine() == db::Engine::SQLite) {
        if (core::VerificaAcesso(QString::fromLatin1(core::access::AdministradorTeste), false)) return {true, {}};
        return {false, textoRecusaBanco(operacao)};
    }
    if (login.trimmed().isEmpty()) return {false, textoRecusaLogin(operacao)};
    const bool troca = operacao == OperacaoPapel::TrocaNumeroPastas;
    db::Query q = db.query(troca ? s("SELECT * FROM VW_ApuraPermissoesUsuarios WHERE ((role = 'sysadmin') OR "
                                     "(role = 'db_owner')) AND name = :pUsuario")
                                 : s("SELECT * FROM VW_ApuraPermissoesUsuarios WHERE name = :pUsuario"),
                           {{s("pUsuario"), login}});
    q.exec();
    if (q.next()) {
        QString papel = q.value(s("role")).toString();
        // The renumbering compares in lower case, the import exactly.
        if (troca) papel = papel.toLower();
        if (papel == QLatin1String("db_owner") || papel == QLatin1String("sysadmin")) return {true, {}};
    }
    return {false, textoRecusaBanco(operacao)};
}

void HabilitaImportacaoAndamentos(MainMenu& menu)
{
    if (QAction* a = menu.action(s("N8ImportarAndamentosProcessuaisMenu")))
        a->setEnabled(!core::datamGer().sistemaTexto(s("Dtv_Path")).trimmed().isEmpty());
}

void AtualizarArquivos(MainMenu& menu)
{
    core::TDatam_Ger& dm = core::datamGer();
    // 1-3. The data module's lookups and the folder module's lists; the
    // folder lists opened before are opened again (the contacts list when a
    // screen asks for it).
    dm.Fecha();
    QList<db::RecordSet*> reabrir;
    if (core::DadosPastas* pastas = core::service<core::DadosPastas>()) {
        if (db::RecordSet* contatos = pastas->dataset(s("qryContatoPasta"))) contatos->close();
        for (const char* nome : {"qLK_OutraParte", "qLK_AdvOutraParte"}) {
            db::RecordSet* r = pastas->dataset(QString::fromLatin1(nome));
            if (!r) continue;
            if (r->isActive()) reabrir << r;
            r->close();
        }
    }
    dm.Abre(true);
    for (db::RecordSet* r : std::as_const(reabrir)) r->open();
    // 4.
    HabilitaImportacaoAndamentos(menu);
    // 5. The financial module.
    core::ReabreModuloFinanceiro();
    // 6. The grid colouring switch is read again at the next drawing.
    ui_common::resetGridColouringCache();
    // 7.
    if (QAction* a = menu.action(s("mnuCustosXReceitas"))) a->setVisible(dm.LeParametroLogico(s("UsaCustoReceita")));
    // 8. The agenda's queries.
    core::reabreModulo(s("TDM_Agenda"));
}

void installMenuLogicCommands(MainMenu& menu)
{
    MainMenu* m = &menu;
    menu.setRoleTest([](const QString& comando) {
        const OperacaoPapel op = comando == QLatin1String("ImportarArquivo1") ? OperacaoPapel::ImportacaoWendal
                                                                              : OperacaoPapel::TrocaNumeroPastas;
        // The user's own login only in server-login mode; the shared
        // application login is no proof of the user's rights.
        const QString login = applicationLoginMode() ? QString() : core::database().userName();
        const ResultadoPapel r = TestaPapelBanco(core::database(), op, login);
        if (!r.concedido) ui::information(r.recusa);
        return r.concedido;
    });
    menu.setCustomHandler(s("SpeedButton6"), [m] { AtualizarArquivos(*m); });
    menu.setCustomHandler(s("IGeradordeRelatrios1"), [m] { abreGerador(*m); });
    menu.setCustomHandler(s("PossibilidadedePerda1"), [m] {
        m->openWith(linhaCom(s("PossibilidadedePerda1"), Opening::Modal, "TfrmRelatorios"),
                    preparaRelatorio(s("Relatório Fennick - Possibilidade de Perda"),
                                     s("Relatório de Processos, Perda Provável, sob nossos cuidados"), 1, false));
    });
    // The statistics screen enables its item again when it closes.
    menu.setCustomHandler(s("mnuEstatisticasProcessos"), [m] {
        m->openWith(linhaCom(s("mnuEstatisticasProcessos"), Opening::WhileEnabled, "Tform_graf"),
                    preparaRelatorio(s("Estatísticas e Saneamentos de Processos"), QString(), 0, true));
    });
    menu.setCustomHandler(s("KRelatriosExternos1"), [] { relatoriosExternos(); });
    menu.setCustomHandler(s("ARegistarGEDnowindows1"), [] {
        try {
            RegistraArquivoGED();
        } catch (const std::exception&) {
            ui::information(s("Não foi possível registrar o GED, esta tarefa requer permissão de Administrador do Windows!"));
            return;
        }
        ui::information(s("Registrada a permissão do executável Lavrix!"));
    });
    menu.setCustomHandler(s("BDesregistrarGEDnowindows1"), [] {
        try {
            DesregistraArquivoGED();
        } catch (const std::exception&) {
            ui::information(
                s("Não foi possível desregistrar o GED, esta tarefa requer permissão de Administrador do Windows!"));
            return;
        }
        ui::information(s("Desregistrada a permissão do executável Lavrix!"));
    });
    menu.setCustomHandler(s("Registrar1"), [] { registraOutlook(); });
    menu.setCustomHandler(s("Desregistrar1"), [] { desregistraOutlook(); });
    menu.setCustomHandler(s("SuporteOnline1"), [] { suporteOnline(); });
    menu.setCustomHandler(s("HIntegracaoTornel1"), [m] { integracaoTornel(*m); });
}

} // namespace lavrix::shell
