/*
 * Builds an edit panel for one time-sheet entry and carries the entry's values into the widgets
 * and back. mostra fills the fields from an entry, and aplica lays their contents over a copy of
 * the entry it is given. Typing, a date change or a change in the notes emits editado, which the
 * m_mostrando flag holds back while mostra is filling. The picker buttons only emit signals;
 * picked folder and account values come in through definePasta and defineConta.
 */
#include "timesheets/screens/paineledicaorevisao.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace lavrix::timesheets {

namespace {

// Sets only a maximum width, so the layout may still make the field narrower. The object name
// comes from a plain Latin-1 literal, and pai owns the widget.
QLineEdit* campoRevisao(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

} // namespace

PainelEdicaoRevisao::PainelEdicaoRevisao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlEdicao"));
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QFormLayout;
    edtData = new QDateEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtData->setCalendarPopup(true);
    edtTempo = campoRevisao(this, "edtTempo", 70);
    edtTempoCobr = campoRevisao(this, "edtTempoCobr", 70);
    edtValor = campoRevisao(this, "edtValor", 110);
    edtCliente = campoRevisao(this, "edtCliente", 140);
    edtPasta = campoRevisao(this, "edtPasta", 160);
    edtConta = campoRevisao(this, "edtConta", 140);
    esquerda->addRow(QStringLiteral("Data"), edtData);
    esquerda->addRow(QStringLiteral("Tempo"), edtTempo);
    esquerda->addRow(QStringLiteral("Tmp.Cobr."), edtTempoCobr);
    esquerda->addRow(QStringLiteral("Valor"), edtValor);
    auto* meio = new QFormLayout;
    // Each picked field with its picker button beside it.
    const auto comBotao = [this](QLineEdit* campo, const char* nome, void (PainelEdicaoRevisao::*sinal)()) {
        auto* linha = new QHBoxLayout;
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        // Passes the click straight on as the panel's own signal, so the picker itself is opened
        // by whoever listens.
        connect(b, &QToolButton::clicked, this, sinal);
        linha->addWidget(campo);
        linha->addWidget(b);
        return linha;
    };
    lblDescPasta = new QLabel(this);
    lblDescPasta->setObjectName(QStringLiteral("lblDescPasta"));
    meio->addRow(QStringLiteral("Cliente"), comBotao(edtCliente, "btnEscolheCliente", &PainelEdicaoRevisao::escolheCliente));
    meio->addRow(QStringLiteral("Cod.Pasta"), comBotao(edtPasta, "btnEscolhePasta", &PainelEdicaoRevisao::escolhePasta));
    meio->addRow(QString(), lblDescPasta);
    meio->addRow(QStringLiteral("Conta/Caso"), comBotao(edtConta, "btnEscolheConta", &PainelEdicaoRevisao::escolheConta));
    // The codes picked and saved at once (typed text is not taken).
    auto* direita = new QFormLayout;
    // The order here is the index contract for the five codes: rotulosCodigos, edtCodigos, the
    // codigos arrays in mostra and aplica, and the number sent by escolheCodigo must all follow
    // it. Index 2, for example, is edtSetor, labelled "Setor", and holds f.setor.
    const char* const nomesCodigos[] = {"edtAdvogado", "edtTipo", "edtSetor", "edtUnidade", "edtSolicitante"};
    const char* const rotulosCodigos[] = {"Advogado", "Tipo", "Setor", "Unidade", "Solicitante"};
    for (int i = 0; i < 5; ++i) {
        edtCodigos[i] = campoRevisao(this, nomesCodigos[i], 120);
        edtCodigos[i]->setReadOnly(true);
        auto* linha = new QHBoxLayout;
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnEscolhe") + QString::fromLatin1(rotulosCodigos[i]));
        b->setText(QStringLiteral("..."));
        // i is captured by value, so each button keeps its own index after the loop ends;
        // btnEscolheSetor emits 2.
        connect(b, &QToolButton::clicked, this, [this, i] { emit escolheCodigo(i); });
        linha->addWidget(edtCodigos[i]);
        linha->addWidget(b);
        direita->addRow(QString::fromLatin1(rotulosCodigos[i]), linha);
    }
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(QStringLiteral("memObsFicha"));
    memObs->setPlaceholderText(QStringLiteral("Observação"));
    memObs->setMaximumHeight(110);
    raiz->addLayout(esquerda);
    raiz->addLayout(meio);
    raiz->addLayout(direita);
    raiz->addWidget(memObs, 1);
    const auto avisa = [this] {
        if (!m_mostrando) emit editado();
    };
    // textEdited fires for typing but not for setText, so definePasta and defineConta do not emit
    // editado.
    for (QLineEdit* e : {edtTempo, edtTempoCobr, edtValor, edtCliente, edtPasta, edtConta}) connect(e, &QLineEdit::textEdited, this, avisa);
    // dateChanged and the notes' textChanged also fire when code sets the value, which is why
    // avisa has to test m_mostrando.
    connect(edtData, &QDateEdit::dateChanged, this, avisa);
    connect(memObs, &QPlainTextEdit::textChanged, this, avisa);
}

void PainelEdicaoRevisao::mostra(const FichaTempo& f)
{
    m_mostrando = true;
    edtData->setDate(f.data);
    // The two times cross over by name: edtTempo holds tempoSimplificado, while edtTempoCobr holds
    // tempo. aplica keeps the same pairing.
    edtTempo->setText(f.tempoSimplificado);
    edtTempoCobr->setText(f.tempo);
    edtValor->setText(f.valor.toBr(2));
    edtCliente->setText(f.cliente);
    edtPasta->setText(f.pasta);
    edtConta->setText(f.prConta);
    memObs->setPlainText(f.obs);
    const QString codigos[] = {f.advogado, f.tipo, f.setor, f.unidade, f.solicitante};
    for (int i = 0; i < 5; ++i) edtCodigos[i]->setText(codigos[i]);
    m_mostrando = false;
}

// Works on its by-value copy, so members without a field here return as they came in.
FichaTempo PainelEdicaoRevisao::aplica(FichaTempo f) const
{
    f.data = edtData->date();
    f.tempoSimplificado = edtTempo->text().trimmed();
    f.tempo = edtTempoCobr->text().trimmed();
    // Text that does not parse as an amount leaves the value already in f.
    if (const auto v = Currency::parseBr(edtValor->text().trimmed())) f.valor = *v;
    f.cliente = edtCliente->text().trimmed();
    f.pasta = edtPasta->text().trimmed();
    f.prConta = edtConta->text().trimmed();
    f.obs = memObs->toPlainText();
    QString* codigos[] = {&f.advogado, &f.tipo, &f.setor, &f.unidade, &f.solicitante};
    for (int i = 0; i < 5; ++i) *codigos[i] = edtCodigos[i]->text();
    return f;
}

void PainelEdicaoRevisao::definePasta(const QString& pasta, const QString& descricao)
{
    edtPasta->setText(pasta);
    lblDescPasta->setText(descricao);
}

void PainelEdicaoRevisao::defineConta(const QString& conta) { edtConta->setText(conta); }

void PainelEdicaoRevisao::habilitaData(bool on) { edtData->setEnabled(on); }

// The code fields are left out because they are read-only from construction; including them would
// let them be typed in once on is false. The date's read-only state is separate from the enabled
// state set by habilitaData, so it can be edited only when both allow it.
void PainelEdicaoRevisao::somenteLeitura(bool on)
{
    for (QLineEdit* e : {edtTempo, edtTempoCobr, edtValor, edtCliente, edtPasta, edtConta}) e->setReadOnly(on);
    edtData->setReadOnly(on);
    memObs->setReadOnly(on);
}

} // namespace lavrix::timesheets
