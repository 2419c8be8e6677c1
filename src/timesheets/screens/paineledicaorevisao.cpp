#include "timesheets/screens/paineledicaorevisao.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace lavrix::timesheets {

namespace {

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
    meio->addRow(QStringLiteral("Cliente"), edtCliente);
    meio->addRow(QStringLiteral("Cod.Pasta"), edtPasta);
    meio->addRow(QStringLiteral("Conta/Caso"), edtConta);
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(QStringLiteral("memObsFicha"));
    memObs->setPlaceholderText(QStringLiteral("Observação"));
    raiz->addLayout(esquerda);
    raiz->addLayout(meio);
    raiz->addWidget(memObs, 1);
    const auto avisa = [this] {
        if (!m_mostrando) emit editado();
    };
    for (QLineEdit* e : {edtTempo, edtTempoCobr, edtValor, edtCliente, edtPasta, edtConta}) connect(e, &QLineEdit::textEdited, this, avisa);
    connect(edtData, &QDateEdit::dateChanged, this, avisa);
    connect(memObs, &QPlainTextEdit::textChanged, this, avisa);
}

void PainelEdicaoRevisao::mostra(const FichaTempo& f)
{
    m_mostrando = true;
    edtData->setDate(f.data);
    edtTempo->setText(f.tempoSimplificado);
    edtTempoCobr->setText(f.tempo);
    edtValor->setText(f.valor.toBr(2));
    edtCliente->setText(f.cliente);
    edtPasta->setText(f.pasta);
    edtConta->setText(f.prConta);
    memObs->setPlainText(f.obs);
    m_mostrando = false;
}

FichaTempo PainelEdicaoRevisao::aplica(FichaTempo f) const
{
    f.data = edtData->date();
    f.tempoSimplificado = edtTempo->text().trimmed();
    f.tempo = edtTempoCobr->text().trimmed();
    if (const auto v = Currency::parseBr(edtValor->text().trimmed())) f.valor = *v;
    f.cliente = edtCliente->text().trimmed();
    f.pasta = edtPasta->text().trimmed();
    f.prConta = edtConta->text().trimmed();
    f.obs = memObs->toPlainText();
    return f;
}

void PainelEdicaoRevisao::habilitaData(bool on) { edtData->setEnabled(on); }

void PainelEdicaoRevisao::somenteLeitura(bool on)
{
    for (QLineEdit* e : {edtTempo, edtTempoCobr, edtValor, edtCliente, edtPasta, edtConta}) e->setReadOnly(on);
    edtData->setReadOnly(on);
    memObs->setReadOnly(on);
}

} // namespace lavrix::timesheets
