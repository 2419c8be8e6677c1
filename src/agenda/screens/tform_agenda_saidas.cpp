// The agenda screen's outputs: the deadline as a calendar file ("Minha
// Agenda", "Todos"), calendar invitations ("Compromisso", "Tarefa"), the
// e-mails about the deadline, the document store and the printed listing.
// The desktop mail program of other installations is replaced here by
// iCalendar files and by invitations sent through the mail layer.
#include "agenda/screens/tform_agenda.h"

#include "agenda/screens/painelregistroprazo.h"

#include "agenda/reports/relatorioagenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/calendarioprazo.h"
#include "agenda/rules/emailprazo.h"
#include "agenda/screens/tfrmemailprazo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/documentosagenda.h"
#include "core/session.h"
#include "mail/mailhelpers.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Both UID helpers use this section with the key "Prazo" plus the number, so deadline 42 is kept
// under Prazo42. Changing either part loses sight of the UIDs already stored.
const char* const kSecaoCalendario = "AGENDA_CALENDARIO";

// The button is created without a parent; adding it to a layout that is already installed on the
// strip hands its ownership to that strip. A null hint leaves the button without a tooltip.
QPushButton* botaoSaidas(QHBoxLayout* l, const char* nome, const char* texto, const char* dica = nullptr)
{
    auto* b = new QPushButton(s(texto));
    b->setObjectName(s(nome));
    if (dica) b->setToolTip(s(dica));
    l->addWidget(b);
    return b;
}

// mkpath also creates missing parent folders and succeeds when the folder is already there. Its
// result is not looked at here: a folder that could not be made shows up when gravaArquivo fails
// to open its file.
QString pastaCalendario()
{
    const QString pasta = QDir(core::PastaBaseLavrix()).filePath(s("Calendario"));
    QDir().mkpath(pasta);
    return pasta;
}

// Writes a calendar file; throws nothing, tells the user on failure.
bool gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an earlier .ics of the same name intact. The conditions run in order, so commit
    // is reached after the full content was accepted.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit()) {
        ui::error(s("Não foi possível gravar o arquivo de calendário ") + caminho);
        return false;
    }
    return true;
}

// The UID a deadline's appointment had when it was last carried into the
// calendar on this machine; empty when never.
QString uidLembrado(int ident) { return core::LeConfigLocal(s(kSecaoCalendario), s("Prazo") + QString::number(ident)); }
// Callers store the UID after the file has been written, so a remembered UID stands for a file
// that was really produced.
void lembraUid(int ident, const QString& uid) { core::GravaConfigLocal(s(kSecaoCalendario), s("Prazo") + QString::number(ident), uid); }

// The sender's configuration; nullopt after telling the user.
std::optional<mail::EmailConfig> configRemetente()
{
    // A configuration without an address or without an SMTP server counts as none. The user has
    // been told by the time nullopt comes back, so callers just return.
    auto c = mail::buscaConfigEmail(core::database(), core::session().userCode, core::session().unit);
    if (!c || c->email.isEmpty() || c->smtp.isEmpty()) {
        ui::error(s("Não foi encontrado uma configuração válida de e-mail !"));
        return std::nullopt;
    }
    return c;
}

} // namespace

// The strip comes back without a parent and the caller has to place it. Each button calls its
// handler through ui::conecta, with the form as context object.
QWidget* TForm_Agenda::montaSaidas()
{
    auto* faixa = new QWidget;
    faixa->setObjectName(s("PanelSaidas"));
    auto* l = new QHBoxLayout(faixa);
    l->setContentsMargins(6, 0, 6, 0);
    // Hints that named the desktop mail program speak of the calendar.
    auto* minha = botaoSaidas(l, "btnMinhaAgenda", "Minha Agenda", "Insere compromisso em sua agenda (arquivo de calendário)");
    auto* todos = botaoSaidas(l, "btnTodosCalendario", "Todos", "Insere todos os compromissos em sua agenda (arquivo de calendário)");
    auto* compromisso = botaoSaidas(l, "btnCompromisso", "Compromisso", "Envia convite de compromisso compartilhado com \"Prazo Para\"");
    auto* tarefa = botaoSaidas(l, "btnTarefa", "Tarefa", "Envia convite de tarefa compartilhada com \"Prazo Para\"");
    auto* emailPrazo = botaoSaidas(l, "btnEmailPrazo", "E-mail (prazo)");
    auto* emailPasta = botaoSaidas(l, "btnEmailPasta", "E-mail (pasta)");
    auto* relatorio = botaoSaidas(l, "btnRelatorio", "Relatório");
    auto* ged = botaoSaidas(l, "btnGedPrazo", "GED Prazo/Agenda");
    // This button goes into a member, unlike its neighbours, so other methods of the form can
    // reach it without searching by object name.
    btnCriarPeca = botaoSaidas(l, "btnCriarPeca", "Criar Peça", "Criar Peça utilizando Gerador de Petição");
    l->addStretch();
    ui::conecta(minha, &QPushButton::clicked, this, [this] { MinhaAgendaClick(); });
    ui::conecta(todos, &QPushButton::clicked, this, [this] { TodosCalendarioClick(); });
    ui::conecta(compromisso, &QPushButton::clicked, this, [this] { CompromissoClick(); });
    ui::conecta(tarefa, &QPushButton::clicked, this, [this] { TarefaClick(); });
    ui::conecta(emailPrazo, &QPushButton::clicked, this, [this] { EmailPrazoClick(); });
    ui::conecta(emailPasta, &QPushButton::clicked, this, [this] { EmailPastaClick(); });
    ui::conecta(relatorio, &QPushButton::clicked, this, [this] { RelatorioClick(); });
    ui::conecta(ged, &QPushButton::clicked, this, [this] { GedPrazoClick(); });
    ui::conecta(btnCriarPeca, &QPushButton::clicked, this, [this] { CriarPecaClick(); });
    return faixa;
}

void TForm_Agenda::MinhaAgendaClick()
{
    const int ident = registro().ident;
    if (ident <= 0) return;
    const std::optional<PrazoCalendario> p = LePrazoCalendario(core::database(), ident);
    if (!p) return;
    const QString banco = IdentidadeBanco(core::database());
    // Calendar programs match entries by UID: the same UID updates an item, a different one adds
    // another. Answering yes keeps the remembered UID and so replaces. Answering no does not
    // cancel; it builds a UID with a timestamp down to the millisecond, such as 20250307141502123,
    // which gives a second item.
    QString uid = uidLembrado(ident);
    if (uid.isEmpty()) {
        uid = UidCalendario(ident, banco);
    } else if (!ui::confirm(s("Existem item(s) no calendário já associados a este prazo(Local: ") + MarcadorCalendario(ident) +
                            s("), deseja substituí-lo(s)?"))) {
        // A second item of the same deadline.
        uid = UidCalendario(ident, banco, QDateTime::currentDateTime().toString(s("yyyyMMddhhmmsszzz")));
    }
    // The name depends on the deadline alone, so exporting deadline 42 again overwrites
    // Prazo_42.ics even when a second calendar item was asked for. The UID inside the file tells
    // the items apart.
    const QString caminho = QDir(pastaCalendario()).filePath(s("Prazo_") + QString::number(ident) + s(".ics"));
    if (!gravaArquivo(caminho, CalendarioCompromissos({{*p, uid}}, instalacao()))) return;
    // Reached after a successful write. Following a "no" above, the new UID takes the place of the
    // old one, so a later replacement concerns the newest item.
    lembraUid(ident, uid);
    ui_common::abreArquivo(caminho);
}

void TForm_Agenda::TodosCalendarioClick()
{
    if (registro().ident <= 0 || !m_listagem->isActive()) return;
    if (!ui::confirm(s("Esta operação vai inserir todos os compromissos da tela na sua agenda (arquivo de calendário). "
                       "ATENÇÃO! Os compromissos previamente inseridos, baseados nos prazos listados, serão substituídos. "
                       "Confirma?"),
                     s("ATENÇÃO"), ui::PromptKind::Warning))
        return;
    const QString banco = IdentidadeBanco(core::database());
    QList<ItemCalendario> itens;
    // Rows are read by index. Rows without a positive Ident, and deadlines that LePrazoCalendario
    // cannot supply, are skipped without stopping the export.
    for (int linha = 0; linha < m_listagem->recordCount(); ++linha) {
        const int ident = m_listagem->valueAt(linha, s("Ident")).toInt();
        if (ident <= 0) continue;
        const std::optional<PrazoCalendario> p = LePrazoCalendario(core::database(), ident);
        if (!p) continue;
        // Reusing the remembered UID is what makes the import replace earlier items, as the prompt
        // announces. No timestamped UID is built here, so this path does not offer a second item
        // as MinhaAgendaClick does.
        QString uid = uidLembrado(ident);
        if (uid.isEmpty()) uid = UidCalendario(ident, banco);
        itens << ItemCalendario{*p, uid};
    }
    const QString caminho = QDir(pastaCalendario()).filePath(s("Prazos_Agenda.ics"));
    if (!gravaArquivo(caminho, CalendarioCompromissos(itens, instalacao()))) return;
    // UIDs are stored after the whole file is written, so a failed export changes none of them.
    // as_const keeps the loop from detaching the Qt list.
    for (const ItemCalendario& i : std::as_const(itens)) lembraUid(i.prazo.ident, i.uid);
    ui_common::abreArquivo(caminho);
    ui::information(s("Operação finalizada. Cheque sua agenda para os resultados"));
}

namespace {

// Mails an invitation of the deadline to the address.
void enviaConvite(TipoConvite tipo, const PrazoCalendario& p, const QString& instalacao, const QString& destinatario)
{
    // The sender is settled first, so without a valid configuration no invitation file is written.
    const std::optional<mail::EmailConfig> config = configRemetente();
    if (!config) return;
    const QString banco = IdentidadeBanco(core::database());
    const bool tarefa = tipo == TipoConvite::Tarefa;
    // A task gets a UID of its own, with the deadline number between the prefix and the @, so that
    // it is not taken for the appointment of the same deadline. The UID remembered on this machine
    // is neither read nor changed by an invitation.
    const QString uid = tarefa ? s("TessarTask#") + QString::number(p.ident) + s("@") + banco : UidCalendario(p.ident, banco);
    // The mail attaches this path, so the file has to be on disk before sending. Deadline 42 gives
    // Tarefa_42.ics or Compromisso_42.ics, and the two kinds do not overwrite each other.
    const QString caminho = QDir(pastaCalendario()).filePath((tarefa ? s("Tarefa_") : s("Compromisso_")) + QString::number(p.ident) +
                                                             s(".ics"));
    if (!gravaArquivo(caminho, ConviteCalendario(tipo, {p, uid}, instalacao, config->email, destinatario))) return;
    mail::PedidoEmail pedido;
    pedido.destinatario = destinatario;
    pedido.assunto = AssuntoCalendario(p, instalacao);
    pedido.corpo = CorpoCalendario(p);
    pedido.anexos = {caminho};
    // One type for the one attachment, in the same position as in anexos. With method=REQUEST a
    // mail program can treat the file as an invitation to answer instead of a plain attachment.
    pedido.tiposAnexos = {s("text/calendar; method=REQUEST")};
    pedido.modulo = s("Agenda");
    pedido.identificacao = QString::number(p.ident);
    pedido.automatico = true;
    const mail::ResultadoEnvio r = mail::enviaComConfig(core::database(), *config, pedido);
    if (r.enviado)
        ui::information(tarefa ? s("Convite de tarefa enviado para ") + destinatario : s("Convite de compromisso enviado para ") + destinatario);
    else
        ui::error(s("Não foi possível enviar o convite.") + s("\n") + r.erro);
}

} // namespace

void TForm_Agenda::CompromissoClick()
{
    const int ident = registro().ident;
    // The address comes from the focused task, not from the deadline record. An empty address or a
    // missing deadline ends the click without a message.
    const QString destinatario = EmailTarefaFocada();
    if (ident <= 0 || destinatario.isEmpty()) return;
    if (const auto p = LePrazoCalendario(core::database(), ident)) enviaConvite(TipoConvite::Compromisso, *p, instalacao(), destinatario);
}

// Same path as CompromissoClick; the type passed on changes the UID, the file name and the texts
// shown.
void TForm_Agenda::TarefaClick()
{
    const int ident = registro().ident;
    const QString destinatario = EmailTarefaFocada();
    if (ident <= 0 || destinatario.isEmpty()) return;
    if (const auto p = LePrazoCalendario(core::database(), ident)) enviaConvite(TipoConvite::Tarefa, *p, instalacao(), destinatario);
}

void TForm_Agenda::EmailPrazoClick()
{
    const int ident = registro().ident;
    if (ident <= 0) return;
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s("IniciaAdv");
    // Without a choice nothing has been prepared or sent yet, so the click simply ends.
    const std::optional<QString> escolhido = ui_common::escolheCodigos(pedido);
    if (!escolhido) return;
    const QString advogado = escolhido->trimmed();
    db::Database& db = core::database();
    std::optional<EmailPrazo> email = PreparaEMail(db, ident, 1, advogado);
    if (!email) return;
    // Checked before the review dialog, so the user does not work on a message that has no sender.
    const std::optional<mail::EmailConfig> config = configRemetente();
    if (!config) return;
    QStringList anexos;
    // The document store is optional here: without the service the e-mail goes on with an empty
    // attachment list.
    if (core::DocumentosAgenda* docs = core::service<core::DocumentosAgenda>())
        anexos = docs->AnexosEmail(s("Agenda"), QString::number(ident), core::session().userCode);
    if (!RevisaEmailPrazo(*email, anexos, this)) return;
    OpcoesDelegacao o;
    o.instalacao = instalacao();
    o.usuario = usuarioPrazo();
    // The screen is reopened at this deadline when the result is Repassado; other results leave it
    // as it stands.
    if (EnviaEmailPrazo(db, ident, advogado, *email, *config, anexos, o) == ResultadoEmailPrazo::Repassado) reabreEm(ident);
}

void TForm_Agenda::EmailPastaClick()
{
    const int ident = registro().ident;
    if (ident <= 0) return;
    // The message is prepared for the lawyer the deadline is delegated to, so an undelegated
    // deadline stops here. EmailPrazoClick asks for the lawyer instead.
    const QString advogado = registro().valores.advogado;
    if (advogado.isEmpty()) {
        ui::information(s("Delegue o prazo primeiramente!"));
        return;
    }
    core::DocumentosAgenda& docs = core::requireService<core::DocumentosAgenda>();
    const std::optional<EmailPrazo> email = PreparaEMail(core::database(), ident, 2, advogado);
    if (!email) return;
    // The document store takes over from here with the folder and the prepared texts; this path
    // neither reads the sender configuration nor opens RevisaEmailPrazo.
    docs.EnviaDocumentosPasta(registro().valores.pasta, email->destinatario, email->assunto, email->corpo, this);
}

void TForm_Agenda::GedPrazoClick()
{
    const int ident = registro().ident;
    if (ident <= 0) return;
    core::DocumentosAgenda& docs = core::requireService<core::DocumentosAgenda>();
    const bool protocolo = TarefaProtocolo();
    // The fourth argument is true for a task that is not a protocol task and has a folder. A
    // protocol task gives true, false even with a folder; an ordinary one gives false, true with a
    // folder and false, false without.
    docs.AbreGED(s("Agenda"), QString::number(ident), protocolo, !protocolo && !registro().valores.pasta.isEmpty(), this);
}

void TForm_Agenda::CriarPecaClick()
{
    QString nome = m_registroPainel->nomeCodMov();
    if (nome.trimmed().isEmpty()) nome = s("nova_peticao");
    // User code and time to the second keep names apart. Without a movement name, user 7 on 7
    // March 2025 at 14:15:02 gets nova_peticao7250307141502.
    nome += core::session().userCode + QDateTime::currentDateTime().toString(s("yyMMddhhmmss"));
    if (!m_listagem->isActive() || m_listagem->isEmpty() || registro().ident <= 0) return;
    core::requireService<core::DocumentosAgenda>().AbreGEDPeca(s("Agenda"), QString::number(registro().ident), nome, this);
}

void TForm_Agenda::RelatorioClick()
{
    // Asked before any data is read; the answer is kept until the report exists and is applied
    // just before it is shown.
    const bool duplex = ui::confirm(s("Imprime Frente/Verso?"));
    RotulosRelatorio rotulos;
    rotulos.instalacao = instalacao();
    rotulos.prestadora = shell::perfilAtual().Tipo == 1;
    std::unique_ptr<report::BandedReport> rel;
    // Installations with their own report run a separate query built from the current filter. The
    // others print what the listing already holds, so they need it active.
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::RelatorioProprio)) {
        const PesquisaAgenda consulta = ConsultaCrandel(filtroAtual(false), core::database().dialect());
        if (!consulta.erro.isEmpty()) {
            ui::warning(consulta.erro);
            return;
        }
        rel = ListagemPrazos(DadosCrandel(core::database(), consulta), LayoutRelatorio::Crandel, rotulos,
                             ui_common::cabecalhoEmpresa());
    } else {
        if (!m_listagem->isActive()) return;
        // The order chosen on screen also picks the layout: 1 gives Tribunal, other values give
        // AdvogadoCliente.
        const LayoutRelatorio layout = m_ordemEscolhida == 1 ? LayoutRelatorio::Tribunal : LayoutRelatorio::AdvogadoCliente;
        rel = ListagemPrazos(DadosListagemPrazos(*m_listagem), layout, rotulos, ui_common::cabecalhoEmpresa());
    }
    rel->setDuplex(duplex);
    ui_common::ExibeRelatorio(*rel, s("TELA DE PRAZO\\AGENDA"));
}

} // namespace lavrix::agenda
