/*
 * Builds three stacked strips under the invoice tabs and shows or hides each one from the current
 * row of the record set passed in. The constructor creates every widget once; atualiza then reads
 * the row, decides what is visible and ends in ajustaAltura, which fixes the panel's height to the
 * visible content. Nothing in this code watches the record set for row changes, so the owner calls
 * atualiza after a move. The record set is held as a plain pointer and must outlive the panel.
 */
#include "invoices/screens/painelsituacaonotaf.h"

#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/janelastexto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// A null cor leaves the default style; the labels that atualiza fills with cancellation data use
// it that way.
QLabel* rotuloSituacaoNotaF(QWidget* pai, const char* nome, const QString& texto, const char* cor)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(s(nome));
    if (cor) l->setStyleSheet(s("QLabel { color: %1; font-weight: bold; }").arg(QString::fromLatin1(cor)));
    return l;
}

} // namespace

PainelSituacaoNotaF::PainelSituacaoNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("pnlSituacaoNFSe"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    pnlAmbiente = new QWidget(this);
    pnlAmbiente->setObjectName(s("pnlAmbiente"));
    auto* a = new QHBoxLayout(pnlAmbiente);
    a->setContentsMargins(0, 0, 0, 0);
    lblHomologacao = rotuloSituacaoNotaF(pnlAmbiente, "lblHomologacao", s("NFS-e gerada para homologação "), "#b36b00");
    lblOficial = rotuloSituacaoNotaF(pnlAmbiente, "lblOficial", s("NFS-e gerada oficialmente"), "#006400");
    a->addWidget(lblHomologacao);
    a->addWidget(lblOficial);
    a->addStretch(1);
    v->addWidget(pnlAmbiente);

    pnlCancelamento = new QWidget(this);
    pnlCancelamento->setObjectName(s("pnlCancelamento"));
    auto* c = new QHBoxLayout(pnlCancelamento);
    c->setContentsMargins(0, 0, 0, 0);
    lblCancelada = rotuloSituacaoNotaF(pnlCancelamento, "lblCancelada", s("NFS-e CANCELADA"), "#c00000");
    c->addWidget(lblCancelada);
    c->addWidget(new QLabel(s("Usuário:"), pnlCancelamento));
    lblUsuarioCancelamento = rotuloSituacaoNotaF(pnlCancelamento, "lblUsuarioCancelamento", {}, nullptr);
    c->addWidget(lblUsuarioCancelamento);
    c->addWidget(new QLabel(s("Data:"), pnlCancelamento));
    lblDataCancelamento = rotuloSituacaoNotaF(pnlCancelamento, "lblDataCancelamento", {}, nullptr);
    c->addWidget(lblDataCancelamento);
    c->addWidget(new QLabel(s("Código:"), pnlCancelamento));
    lblCodigoCancelamento = rotuloSituacaoNotaF(pnlCancelamento, "lblCodigoCancelamento", {}, nullptr);
    c->addWidget(lblCodigoCancelamento);
    btnMotivoCancelamento = new QPushButton(s("Motivo Cancelamento"), pnlCancelamento);
    btnMotivoCancelamento->setObjectName(s("btnMotivoCancelamento"));
    btnMotivoCancelamento->setAutoDefault(false);
    c->addWidget(btnMotivoCancelamento);
    c->addStretch(1);
    v->addWidget(pnlCancelamento);

    pnlErroConexao = new QWidget(this);
    pnlErroConexao->setObjectName(s("pnlErroConexao"));
    auto* erro = new QHBoxLayout(pnlErroConexao);
    erro->setContentsMargins(0, 0, 0, 0);
    lblErroConexao = rotuloSituacaoNotaF(
        pnlErroConexao, "lblErroConexao",
        s("ERRO DE CONEXÃO! Nota enviada para a prefeitura, mas o protocolo não foi recebido pelo Lavrix. Verifique o "
          "protocolo e o lote no site da prefeitura e digite-os manualmente nos campos ao lado. Depois execute a rotina "
          "\"Consulta de lote de RPS\" para recuperar os dados da NFS-e. Para um correto funcionamento, o RPS deve estar "
          "preenchido."),
        "#c00000");
    lblErroConexao->setWordWrap(true);
    erro->addWidget(lblErroConexao, 1);
    erro->addWidget(new QLabel(s("Lote"), pnlErroConexao));
    edtLote = new QLineEdit(pnlErroConexao);
    edtLote->setObjectName(s("edtLote"));
    // Bound to the current row's field, so atualiza only enables or disables this edit and never
    // sets its text.
    db::bindEdit(edtLote, m_notas, s("rps_numero"));
    erro->addWidget(edtLote);
    erro->addWidget(new QLabel(s("Protocolo"), pnlErroConexao));
    edtProtocolo = new QLineEdit(pnlErroConexao);
    edtProtocolo->setObjectName(s("edtProtocolo"));
    db::bindEdit(edtProtocolo, m_notas, s("protocolo_numero"));
    erro->addWidget(edtProtocolo);
    v->addWidget(pnlErroConexao);

    // The reason is read at click time, so it belongs to the row current then; without an active,
    // non-empty set the click does nothing.
    ui::conecta(btnMotivoCancelamento, &QPushButton::clicked, this, [this] {
        if (!m_notas->isActive() || m_notas->isEmpty()) return;
        ui_common::MostraTexto(texto(m_notas->value(s("motivo_cancelamento"))), s("Motivo Cancelamento"), this);
    });
    // Has to come last: atualiza touches the widgets of all three strips.
    atualiza();
}

void PainelSituacaoNotaF::atualiza()
{
    const bool vazio = !m_notas->isActive() || m_notas->isEmpty();
    // Without a row every field reads as an invalid QVariant, whose toInt() is 0, so the status
    // and error tests below fail and those two strips stay hidden.
    auto valor = [&](const char* campo) { return vazio ? QVariant() : m_notas->value(s(campo)); };
    const QString nfse = texto(valor("Numero_NFSE")).trimmed();
    const bool homologacao = valor("rps_Homologacao").toInt() == 1;
    // The environment strip needs a number of at least five characters: "1234" keeps it hidden,
    // "12345" shows it.
    pnlAmbiente->setVisible(nfse.size() > 4);
    lblHomologacao->setVisible(homologacao);
    // The two labels exclude each other: the homologation flag wins, and the official one also
    // needs a number.
    lblOficial->setVisible(!homologacao && !nfse.isEmpty());
    const int rpsStatus = valor("rps_status").toInt();
    // Status 2 or 4 counts as cancelled only together with an NFS-e number; with an empty number
    // neither shows the strip.
    const bool cancelada = !nfse.isEmpty() && (rpsStatus == 2 || rpsStatus == 4);
    pnlCancelamento->setVisible(cancelada);
    if (cancelada) {
        lblUsuarioCancelamento->setText(texto(valor("usuario_cancelamento")));
        const QDateTime quando = valor("data_cancelamento").toDateTime();
        // A missing or unreadable date gives an empty label.
        lblDataCancelamento->setText(quando.isValid() ? quando.toString(s("dd/MM/yyyy hh:mm")) : QString());
        lblCodigoCancelamento->setText(texto(valor("codigo_cancelamento")));
    }
    // Once the row has an NFS-e number the notice disappears, even if Erro_Conexao is still 1.
    const bool erroConexao = valor("Erro_Conexao").toInt() == 1 && nfse.isEmpty();
    pnlErroConexao->setVisible(erroConexao);
    for (QLineEdit* e : {edtLote, edtProtocolo}) e->setEnabled(erroConexao);
    // Runs after the visibility changes because hidden widgets take no room in a layout.
    ajustaAltura();
}

// Drops the layout's cached sizes, then asks for the height at the current width, because the
// wrapped notice grows taller as the panel gets narrower.
void PainelSituacaoNotaF::ajustaAltura()
{
    // Only as tall as what is shown (the notice wraps at the panel's width).
    layout()->invalidate();
    // A width of 100 or less is taken as not laid out yet; measuring the wrapped notice there
    // would give a huge height, so 1000 is used until resizeEvent brings the real width.
    const int largura = width() > 100 ? width() : 1000;
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largura)
                                                 : layout()->totalSizeHint().height());
}

void PainelSituacaoNotaF::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // setFixedHeight itself causes a resize; reacting to width changes alone keeps that from
    // calling ajustaAltura again.
    if (e->oldSize().width() != e->size().width()) ajustaAltura();
}

} // namespace lavrix::invoices
