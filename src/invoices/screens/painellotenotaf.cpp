/*
 * Builds two tabs that show the invoice row of a record set they share with the register and
 * neither own nor edit. Controls bound to a column follow the row through the field link, while
 * the lot group is filled when InformacaoLote is called. The lot buttons first get a number from
 * loteDaNota, which does the talking when there is none; two of them then change the lot in the
 * database and emit loteAlterado, and the third hands the number on through reenvioPedido. The
 * Notazz tab binds its labels and passes two stored links to the shell.
 */
#include "invoices/screens/painellotenotaf.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "invoices/data/nfsenotaf.h"
#include "invoices/rules/nfsenotaf.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// With autoDefault off, Enter pressed elsewhere in a dialog does not click one of these buttons;
// for "Eliminar lote" that matters. The Qt parent owns the button.
QPushButton* botaoLoteNotaF(QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

// An invalid date gives an empty text, so a lot with no answer yet shows a blank label. In the Qt
// format "MM" is the month and "mm" the minutes: 5 March at 14:07:09 comes out as "05/03/yyyy
// 14:07:09", with the year in four digits.
QString dataHoraLoteNotaF(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy hh:mm:ss")) : QString(); }

} // namespace

PainelLoteNotaF::PainelLoteNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsLote"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(s("Última mensagem da prefeitura"), this));
    mmMensagem = new QPlainTextEdit(this);
    mmMensagem->setObjectName(s("mmMensagemRetorno"));
    mmMensagem->setReadOnly(true);
    mmMensagem->setMaximumHeight(70);
    // Bound to the invoice row itself, unlike mmMensagemLote below, which holds the lot's own
    // message and is set by InformacaoLote.
    db::bindMemo(mmMensagem, m_notas, s("mensagem_retorno_nfse"));
    v->addWidget(mmMensagem);

    grpLote = new QGroupBox(s("Lote"), this);
    grpLote->setObjectName(s("grpLote"));
    auto* f = new QFormLayout(grpLote);
    // The labels start as children of the panel and move into grpLote when addRow puts them in its
    // layout, so hiding the group hides them too.
    const auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(s(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblNumeroLote = rotulo("lblNumeroLote");
    lblProtocolo = rotulo("lblProtocoloLote");
    lblEnvio = rotulo("lblEnvioLote");
    lblResposta = rotulo("lblRespostaLote");
    lblSituacao = rotulo("lblSituacaoLote");
    mmMensagemLote = new QPlainTextEdit(grpLote);
    mmMensagemLote->setObjectName(s("mmMensagemLote"));
    mmMensagemLote->setReadOnly(true);
    f->addRow(s("Número do lote"), lblNumeroLote);
    f->addRow(s("Protocolo"), lblProtocolo);
    f->addRow(s("Data de envio"), lblEnvio);
    f->addRow(s("Data da resposta"), lblResposta);
    f->addRow(s("Situação"), lblSituacao);
    f->addRow(s("Mensagem"), mmMensagemLote);
    v->addWidget(grpLote);
    v->addStretch(1);

    auto* botoes = new QHBoxLayout;
    btnReenviarLote = botaoLoteNotaF(this, "btnReenviarLote", s("Reenviar lote"));
    btnEliminarLote = botaoLoteNotaF(this, "btnEliminarLote", s("Eliminar lote"));
    btnValidarLote = botaoLoteNotaF(this, "btnValidarLote", s("Validar lote"));
    btnValidarLote->setVisible(false);  // as designed; the screen rules may show it
    for (QPushButton* b : {btnReenviarLote, btnEliminarLote, btnValidarLote}) botoes->addWidget(b);
    botoes->addStretch(1);
    v->addLayout(botoes);
    ui::conecta(btnReenviarLote, &QPushButton::clicked, this, [this] { reenviarLoteClick(); });
    ui::conecta(btnEliminarLote, &QPushButton::clicked, this, [this] { eliminarLoteClick(); });
    ui::conecta(btnValidarLote, &QPushButton::clicked, this, [this] { validarLoteClick(); });
    // Stays hidden until InformacaoLote finds a lot, so empty captions are not shown for an
    // invoice that was not sent in one.
    grpLote->setVisible(false);
}

// An empty invoice number skips the query and counts as no lot. Without a lot the group is hidden
// and the labels keep their former texts, which is why the visibility is set before the early
// return. The return value lets the caller know whether there is lot data to look at.
bool PainelLoteNotaF::InformacaoLote(const QString& nota, const QString& lote)
{
    const std::optional<LoteDaNotaNFSe> l =
        nota.isEmpty() ? std::nullopt : LeLoteDaNota(core::database(), nota, lote);
    grpLote->setVisible(l.has_value());
    if (!l) return false;
    lblNumeroLote->setText(l->numero);
    lblProtocolo->setText(l->protocolo);
    lblEnvio->setText(dataHoraLoteNotaF(l->envio));
    lblResposta->setText(dataHoraLoteNotaF(l->resposta));
    lblSituacao->setText(l->situacao);
    mmMensagemLote->setPlainText(l->mensagem);
    return true;
}

// Reads rps_numero from the current row. An empty record set and a blank column get the same
// information message; a text that NumeroLoteNotaF cannot turn into a number gets a warning that
// quotes it. The callers can therefore leave silently on nullopt.
std::optional<qint64> PainelLoteNotaF::loteDaNota()
{
    const QString texto_ = m_notas->isEmpty() ? QString() : texto(m_notas->value(s("rps_numero"))).trimmed();
    if (texto_.isEmpty()) {
        ui::information(s("Esta nota não está vinculada a um lote RPS."));
        return std::nullopt;
    }
    const std::optional<qint64> lote = NumeroLoteNotaF(texto_);
    if (!lote) ui::warning(s("O número do lote desta nota (%1) não é um número inteiro.").arg(texto_));
    return lote;
}

void PainelLoteNotaF::reenviarLoteClick()
{
    // The text sent is written anew from the parsed number, not copied from the column, so the
    // receiver gets plain digits.
    if (const std::optional<qint64> lote = loteDaNota()) emit reenvioPedido(QString::number(*lote));
}

void PainelLoteNotaF::eliminarLoteClick()
{
    const std::optional<qint64> lote = loteDaNota();
    if (!lote) return;
    // Asked after the lot number is known, so the user does not confirm an operation that has no
    // lot to work on.
    if (!ui::confirm(s("Tem certeza que deseja eliminar este lote? A operação é irreversível."))) return;
    try {
        EliminaLoteNotaF(core::database(), *lote);
    } catch (const std::exception&) {
        // A failure ends here without loteAlterado, so the register is not told of a change; the
        // exception's own text is not shown.
        ui::error(s("Erro ao eliminar o lote."));
        return;
    }
    // Emitted before the success message, which blocks until closed: a directly connected register
    // has read its rows again by the time the user sees the text.
    emit loteAlterado();
    ui::information(s("Lote eliminado com sucesso."));
}

// Same course as eliminarLoteClick, but without a confirmation.
void PainelLoteNotaF::validarLoteClick()
{
    const std::optional<qint64> lote = loteDaNota();
    if (!lote) return;
    try {
        ValidaLoteNotaF(core::database(), *lote);
    } catch (const std::exception&) {
        ui::error(s("Erro ao validar lote."));
        return;
    }
    emit loteAlterado();
    ui::information(s("Lote validado com sucesso."));
}

PainelNotazzNotaF::PainelNotazzNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsNotazz"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    for (const auto& [rotulo, campo] : QList<std::pair<const char*, const char*>>{{"ID de processamento", "IdProcessamentoNotazz"},
                                                                                {"Status", "StatusNotazz"},
                                                                                {"ID externo", "ExternalIdNotaz"},
                                                                                {"Chave", "ChaveNFNotazz"},
                                                                                {"Emissão", "DtEmissaoNotazz"},
                                                                                {"Link do XML", "LinkXMLNotazz"},
                                                                                {"Link do PDF", "LinkPDFNotazz"},
                                                                                {"PDF da prefeitura", "LinkPDFPrefeituraNotazz"},
                                                                                {"XML do cancelamento", "LinkXMLCancelamentoNotazz"},
                                                                                {"Erro de envio", "ErroEnvioNotazz"}}) {
        auto* l = new QLabel(this);
        // The column name also makes the object name, for example "lblStatusNotazz"; renaming a
        // column in the list above therefore renames the label for whoever looks it up.
        l->setObjectName(s("lbl") + s(campo));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        db::bindLabel(l, m_notas, s(campo));
        f->addRow(s(rotulo), l);
    }
    v->addLayout(f);
    auto* botoes = new QHBoxLayout;
    btnExibirPDF = botaoLoteNotaF(this, "btnExibirPDF", s("Exibir PDF"));
    btnExibirXML = botaoLoteNotaF(this, "btnExibirXML", s("Exibir XML"));
    botoes->addWidget(btnExibirPDF);
    botoes->addWidget(btnExibirXML);
    botoes->addStretch(1);
    v->addLayout(botoes);
    v->addStretch(1);
    ui::conecta(btnExibirPDF, &QPushButton::clicked, this, [this] { exibirPDFClick(); });
    ui::conecta(btnExibirXML, &QPushButton::clicked, this, [this] { exibirXMLClick(); });
}

// With no invoice or a blank link the click does nothing and shows no message.
void PainelNotazzNotaF::exibirPDFClick()
{
    const QString link = m_notas->isEmpty() ? QString() : texto(m_notas->value(s("LinkPDFNotazz"))).trimmed();
    if (!link.isEmpty()) ui_common::AbreComShell(link, this);
}

void PainelNotazzNotaF::exibirXMLClick()
{
    const QString link = m_notas->isEmpty() ? QString() : texto(m_notas->value(s("LinkXMLNotazz"))).trimmed();
    if (!link.isEmpty()) ui_common::AbreComShell(link, this);
}

} // namespace lavrix::invoices
