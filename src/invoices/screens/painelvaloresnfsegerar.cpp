/*
 * Lays out the amounts in three groups and keeps them nowhere but in the text of the edits. The
 * define methods write formatted values, and the getters parse the same text back, so what the
 * user typed and what was computed are read alike. Derived amounts are recalculated from the
 * fields, which makes the order of writes matter: totals go in before aRecolher reads them. Typing
 * a discount recalculates the net and the invoice amount.
 */
#include "invoices/screens/painelvaloresnfsegerar.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace lavrix::invoices {

using text::s;

namespace {
// Starts the field at "0,00" so that it parses as zero before any define method has run. Fields
// are read-only unless leitura is false, which only the discount and the invoice amount ask for.
QLineEdit* campoValorGerar(QWidget* pai, QFormLayout* f, const char* nome, const QString& rotulo, bool leitura = true)
{
    auto* e = new QLineEdit(s("0,00"), pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    e->setAlignment(Qt::AlignRight);
    f->addRow(rotulo, e);
    return e;
}

Currency valorCampoGerar(const QLineEdit* e) { return ValorTextoNFSe(e->text()); }
} // namespace

PainelValoresNFSeGerar::PainelValoresNFSeGerar(QWidget* parent) : QWidget(parent)
{
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* totais = new QGroupBox(s("Totais"), this);
    auto* ft = new QFormLayout(totais);
    edtValor = campoValorGerar(totais, ft, "edtValor", s("Valor"));
    edtDesconto = campoValorGerar(totais, ft, "edtDesconto", s("Desconto"), false);
    edtRetencoes = campoValorGerar(totais, ft, "edtRetencoes", s("Retenções"));
    edtLiquido = campoValorGerar(totais, ft, "edtLiquido", s("Valor Líquido"));
    edtARecolher = campoValorGerar(totais, ft, "edtARecolher", s("A Recolher"));
    edtValorFatura = campoValorGerar(totais, ft, "edtValorFatura", s("Valor Fatura"), false);
    auto* impostos = new QGroupBox(s("Impostos"), this);
    auto* fi = new QFormLayout(impostos);
    edtISS = campoValorGerar(impostos, fi, "edtISS", s("ISS"));
    edtCSLL = campoValorGerar(impostos, fi, "edtCSLL", s("CSLL"));
    edtCOFINS = campoValorGerar(impostos, fi, "edtCOFINS", s("COFINS"));
    edtPIS = campoValorGerar(impostos, fi, "edtPIS", s("PIS"));
    edtIR = campoValorGerar(impostos, fi, "edtIR", s("IR"));
    edtINSS = campoValorGerar(impostos, fi, "edtINSS", s("INSS"));
    edtTotalImpostos = campoValorGerar(impostos, fi, "edtTotalImpostos", s("Total Impostos"));
    auto* retencoes = new QGroupBox(s("Retenções"), this);
    auto* fr = new QFormLayout(retencoes);
    edtRISS = campoValorGerar(retencoes, fr, "edtRISS", s("ISS"));
    edtRCSLL = campoValorGerar(retencoes, fr, "edtRCSLL", s("CSLL"));
    edtRCOFINS = campoValorGerar(retencoes, fr, "edtRCOFINS", s("COFINS"));
    edtRPIS = campoValorGerar(retencoes, fr, "edtRPIS", s("PIS"));
    edtRIR = campoValorGerar(retencoes, fr, "edtRIR", s("IR"));
    edtRINSS = campoValorGerar(retencoes, fr, "edtRINSS", s("INSS"));
    edtTotalRetencoes = campoValorGerar(retencoes, fr, "edtTotalRetencoes", s("Total Retenções"));
    raiz->addWidget(totais);
    raiz->addWidget(impostos);
    raiz->addWidget(retencoes);
    // textEdited fires for typing only, not for setText, so filling the field from code starts no
    // recalculation.
    ui::conecta(edtDesconto, &QLineEdit::textEdited, this, [this] { descontoMudou(); });
}

// somaValor is the amount after retentions, so the gross is rebuilt by adding them back: with a
// sum of 950,00 and retentions of 50,00, "Valor" shows 1.000,00 while net and invoice amount show
// 950,00.
void PainelValoresNFSeGerar::defineSomas(const RetencoesCPR& r, Currency somaValor)
{
    edtRISS->setText(TextoValorNFSe(r.iss));
    edtRCSLL->setText(TextoValorNFSe(r.csll));
    edtRCOFINS->setText(TextoValorNFSe(r.cofins));
    edtRPIS->setText(TextoValorNFSe(r.pis));
    edtRIR->setText(TextoValorNFSe(r.irrf));
    edtRINSS->setText(TextoValorNFSe(r.inss));
    edtRetencoes->setText(TextoValorNFSe(r.total()));
    edtTotalRetencoes->setText(TextoValorNFSe(r.total()));
    edtValor->setText(TextoValorNFSe(somaValor + r.total()));
    edtLiquido->setText(TextoValorNFSe(somaValor));
    edtValorFatura->setText(TextoValorNFSe(somaValor));
    // Needs edtTotalRetencoes already written above, since it reads that field.
    aRecolher();
}

// An empty RetencoesCPR stands for no retentions, so gross, net and invoice amount all become
// soma.
void PainelValoresNFSeGerar::defineCambio(Currency soma) { defineSomas({}, soma); }

void PainelValoresNFSeGerar::defineImpostos(const ImpostosNFSe& i)
{
    // Pairs each tax field with its amount and its rate; a new tax needs its entry here and its
    // line in impostos().
    const std::pair<QLineEdit*, std::pair<Currency, double>> campos[] = {
        {edtISS, {i.iss, i.aliquotaIss}},    {edtCSLL, {i.csll, i.aliquotaCsll}}, {edtCOFINS, {i.cofins, i.aliquotaCofins}},
        {edtPIS, {i.pis, i.aliquotaPis}},    {edtIR, {i.ir, i.aliquotaIr}},       {edtINSS, {i.inss, i.aliquotaInss}}};
    for (const auto& [campo, valor] : campos) {
        campo->setText(TextoValorNFSe(valor.first));
        // When the unit was not found the hint is cleared, so a rate from an earlier call does not
        // linger.
        campo->setToolTip(i.unidadeEncontrada ? DicaAliquotaNFSe(valor.second) : QString());
    }
    edtTotalImpostos->setText(TextoValorNFSe(i.total()));
    aRecolher();
}

// Works from the two total fields, so both defineSomas and defineImpostos call it after writing
// theirs, in either order. Taxes of 80,00 less retentions of 50,00 give 30,00; larger retentions
// give a negative amount.
void PainelValoresNFSeGerar::aRecolher()
{
    edtARecolher->setText(TextoValorNFSe(valorCampoGerar(edtTotalImpostos) - valorCampoGerar(edtTotalRetencoes)));
}

// With a gross of 1.000,00, a discount of 100,00 and retentions of 50,00, the net becomes 850,00.
// "Valor Fatura" is set to the same value, replacing anything typed there before.
void PainelValoresNFSeGerar::descontoMudou()
{
    const Currency liquido = bruto() - desconto() - totalRetencoes();
    edtLiquido->setText(TextoValorNFSe(liquido));
    edtValorFatura->setText(TextoValorNFSe(liquido));
}

Currency PainelValoresNFSeGerar::bruto() const { return valorCampoGerar(edtValor); }
Currency PainelValoresNFSeGerar::desconto() const { return valorCampoGerar(edtDesconto); }
Currency PainelValoresNFSeGerar::liquido() const { return valorCampoGerar(edtLiquido); }
Currency PainelValoresNFSeGerar::valorFatura() const { return valorCampoGerar(edtValorFatura); }
// Reads the field in the retentions group; defineSomas writes the same total to edtRetencoes.
Currency PainelValoresNFSeGerar::totalRetencoes() const { return valorCampoGerar(edtTotalRetencoes); }

RetencoesCPR PainelValoresNFSeGerar::retencoes() const
{
    // Filled by position: ISS, COFINS, PIS, CSLL, IR, INSS. This is not the order on screen, and
    // it must follow the member order of RetencoesCPR, since swapped amounts of the same type
    // would still compile.
    return {valorCampoGerar(edtRISS), valorCampoGerar(edtRCOFINS), valorCampoGerar(edtRPIS),
            valorCampoGerar(edtRCSLL), valorCampoGerar(edtRIR),    valorCampoGerar(edtRINSS)};
}

ImpostosNFSe PainelValoresNFSeGerar::impostos() const
{
    // Only the six amounts are set; the rates and unidadeEncontrada keep the defaults of a new
    // ImpostosNFSe.
    ImpostosNFSe i;
    i.iss = valorCampoGerar(edtISS);
    i.csll = valorCampoGerar(edtCSLL);
    i.cofins = valorCampoGerar(edtCOFINS);
    i.pis = valorCampoGerar(edtPIS);
    i.ir = valorCampoGerar(edtIR);
    i.inss = valorCampoGerar(edtINSS);
    return i;
}

} // namespace lavrix::invoices
