/*
 * Collects a client, an optional account, a period and free texts, and shows the invoice cover
 * built from them. Changing the client reloads its accounts into both the combo box and m_contas,
 * which must stay in the same order. Printing takes the search conditions from filtro(), fetches
 * time sheets and expenses, builds the cover, and then adds the heading from the remaining fields
 * and the installation's parameters.
 */
#include "expenses/screens/tfrmfaturafarrago.h"

#include "expenses/reports/capafaturafarrago.h"
#include "expenses/rules/faturafarrago.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;

// Returns the same pointer it received, so a control can be created, named and assigned in one
// expression with its own type.
template <class T>
T* nomeFarrago(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* dataFarragoEdit(QWidget* dono, const char* nome)
{
    auto* e = nomeFarrago(new QLineEdit(dono), nome);
    // Digits are required in all eight positions and blanks show as "_". An untouched field
    // returns "//" as its text, not an empty string.
    e->setInputMask(s("99/99/9999;_"));
    return e;
}

// Incomplete or impossible dates become an invalid QDate: "//" and "31/02/2024" both do, while
// "05/03/2024" is 5 March.
QDate dataDoCampoFarrago(const QLineEdit* e) { return QDate::fromString(e->text(), s("dd/MM/yyyy")); }

// The cover's installation texts for this client: its name line and the
// firm's tax number it knows.
const char* const kParametroNomeFarrago = "FarragoNomeCliente";
const char* const kParametroTaxIdFarrago = "FarragoTaxId";

} // namespace

TfrmFaturaFarrago::TfrmFaturaFarrago(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmFaturaFarrago"));
    setWindowTitle(s("Fatura Farrago"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* f = new QFormLayout(this);

    auto* linhaCliente = new QHBoxLayout;
    edtCliente = nomeFarrago(new QLineEdit(this), "edtCliente");
    btnCliente = nomeFarrago(new QToolButton(this), "btnCliente");
    btnCliente->setText(s("..."));
    linhaCliente->addWidget(edtCliente, 1);
    linhaCliente->addWidget(btnCliente);
    f->addRow(s("Cliente"), linhaCliente);

    auto* linhaConta = new QHBoxLayout;
    dblContaIdent = nomeFarrago(new QComboBox(this), "dblContaIdent");
    btnLimpaConta = nomeFarrago(new QToolButton(this), "btnLimpaConta");
    btnLimpaConta->setText(s("X"));
    btnLimpaConta->setToolTip(s("Limpar a conta"));
    linhaConta->addWidget(dblContaIdent, 1);
    linhaConta->addWidget(btnLimpaConta);
    f->addRow(s("Conta/Ident."), linhaConta);

    auto* periodo = new QHBoxLayout;
    edtData1 = dataFarragoEdit(this, "edtData1");
    edtData2 = dataFarragoEdit(this, "edtData2");
    periodo->addWidget(edtData1);
    periodo->addWidget(new QLabel(s("a"), this));
    periodo->addWidget(edtData2);
    periodo->addStretch(1);
    f->addRow(s("Período"), periodo);

    edtAdvogado = nomeFarrago(new QLineEdit(this), "edtAdvogado");
    f->addRow(s("Advogado responsável"), edtAdvogado);
    memDescricao = nomeFarrago(new QPlainTextEdit(this), "memDescricao");
    // Tab moves on to the next field instead of entering a tab character in the description.
    memDescricao->setTabChangesFocus(true);
    f->addRow(s("Breve descrição"), memDescricao);
    edtInvoice = nomeFarrago(new QLineEdit(this), "edtInvoice");
    f->addRow(s("Invoice No."), edtInvoice);
    edtTax = nomeFarrago(new QLineEdit(this), "edtTax");
    // Filled once when the dialog opens; the cover takes whatever the field holds at printing
    // time.
    edtTax->setText(core::datamGer().LeParametroTexto(s(kParametroTaxIdFarrago)));
    f->addRow(s("Tax I.D. No."), edtTax);

    btnImprime = nomeFarrago(new QPushButton(s("Imprime"), this), "btnImprime");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnImprime);
    f->addRow(botoes);
    resize(560, 420);

    // Fires for typing and for the text set by the picker below, so both ways reload the accounts.
    // Setting the same client again emits nothing and keeps the chosen account.
    ui::conecta(edtCliente, &QLineEdit::textChanged, this, [this] { edtClienteChange(); });
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text()));
        edtCliente->setFocus();
    });
    // Index -1 means no account, and filtro() then returns an empty account code.
    ui::conecta(btnLimpaConta, &QToolButton::clicked, this, [this] { dblContaIdent->setCurrentIndex(-1); });
    ui::conecta(btnImprime, &QPushButton::clicked, this, [this] { btnImprimeClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TfrmFaturaFarrago::edtClienteChange()
{
    // Runs at each change of the text, so a half-typed code is searched too and may leave the list
    // empty.
    m_contas = ContasFarrago(core::database(), edtCliente->text().trimmed());
    dblContaIdent->clear();
    // The code travels as item data for the filter; the text is for reading. Item i matches
    // m_contas[i], which btnImprimeClick relies on to find the description.
    for (const ContaFarrago& c : m_contas) dblContaIdent->addItem(c.codigo + s(" - ") + c.descricao, c.codigo);
    // A combo box selects the first item added to an empty list by itself; this undoes it, so an
    // account is used just when the user picks one.
    dblContaIdent->setCurrentIndex(-1);
}

FiltroFarrago TfrmFaturaFarrago::filtro() const
{
    return {edtCliente->text().trimmed(), dblContaIdent->currentData().toString(), dataDoCampoFarrago(edtData1),
            dataDoCampoFarrago(edtData2)};
}

void TfrmFaturaFarrago::btnImprimeClick()
{
    const FiltroFarrago f = filtro();
    // Stops before the database is queried when the client or the period is not filled in.
    if (!FiltroFarragoCompleto(f)) {
        ui::information(s("Favor informar o Cliente e o período."));
        return;
    }
    db::Database& db = core::database();
    const CapaFarrago capa = MontaCapaFarrago(FichasFarrago(db, f), DespesasFarrago(db, f));
    if (capa.vazia()) {
        ui::information(s("Não foram encontradas fichas nem debites no período para este cliente."));
        return;
    }
    CabecalhoFarrago c;
    c.impressao = QDate::currentDate();
    c.invoice = edtInvoice->text();
    c.taxId = edtTax->text();
    // The installation's text for the name wins; when it is missing or blank, the name is looked
    // up by the client's code.
    c.nomeCliente = core::datamGer().LeParametroTexto(s(kParametroNomeFarrago)).trimmed();
    if (c.nomeCliente.isEmpty()) c.nomeCliente = NomeClienteFarrago(db, f.cliente);
    const int conta = dblContaIdent->currentIndex();
    // The cover's matter is the account's description alone, without the code shown in the list.
    // With no account chosen the index is -1 and the matter stays empty.
    c.matter = conta >= 0 && conta < m_contas.size() ? m_contas[conta].descricao : QString();
    c.inicio = f.inicio;
    c.fim = f.fim;
    c.advogado = edtAdvogado->text();
    c.descricao = memDescricao->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives a list with one empty line, not an empty list; cleared so that
    // the cover gets no description line at all. "a", line break, "b" gives two.
    if (memDescricao->toPlainText().isEmpty()) c.descricao.clear();
    auto rel = CapaFaturaFarrago(capa, c);
    ui_common::ExibeRelatorio(*rel, TituloCapaFarrago());
}

} // namespace lavrix::expenses
