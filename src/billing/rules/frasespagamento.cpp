/*
 * Builds the Portuguese and English payment sentences of an invoice from a DadosPagamento. The
 * Portuguese one comes from a table searched top down: the first row whose payment form matches,
 * and whose installation difference, if it has one, holds for the profile, writes the sentence.
 * Rows with a bank deposit share the helpers for fax, closing and bank text. The English sentence
 * skips the table and has its own conditions for staying empty.
 */
#include "billing/rules/frasespagamento.h"

#include "billing/rules/ajusteimpressaofatura.h"

#include "platform/text/texthelpers.h"

#include <functional>
#include <vector>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

const QString kParagrafo = QStringLiteral("\n\n");
// Follows "caso em " in both places that use it, and the telephone is appended directly after it.
const QString kAvisoDeposito = QStringLiteral("que pedimos SEJAMOS AVISADOS DESSE DEPÓSITO, pelo telefone ");

QString faxFrase(const DadosPagamento& d)
{
    // The prefix takes 10 of the 40 characters, so at most 30 of the fax number print; without a
    // fax the phrase vanishes, comma included.
    return d.fax.isEmpty() ? QString() : (s(", por fax ") + d.fax).left(40);
}

QString fimFraseDeposito(const DadosPagamento& d)
{
    return TemAjusteImpressaoFatura(d.perfil, DiferencaImpressaoFatura::Zeph) ? s(" ou pelo e-mail ") + d.email + s(".") : s(".");
}

// ", ou depósito em nossa conta ..." or "." without a bank.
QString textoBancoFrase(const DadosPagamento& d)
{
    // Without a deposit bank the sentence ends here, so the deposit notice and formaAviso are left
    // out too.
    if (!d.bancoDeposito) return s(".");
    const BancoFatura& b = *d.bancoDeposito;
    return s(", ou depósito em nossa conta corrente do ") + b.descricao + s(" de nº ") + b.conta + s(" (Ag. ") +
           b.agencia + s("), caso em ") + kAvisoDeposito + d.telefone + faxFrase(d) + fimFraseDeposito(d) + kParagrafo +
           d.formaAviso;
}

struct LinhaFrase {
    FormaPagamento forma;
    std::optional<DiferencaImpressaoFatura> diferenca; // the installation's row; none: every installation
    std::function<QString(const DadosPagamento&)> frase;
};

// Order matters: a row tied to an installation must stand before the general row of the same form,
// or it would never be reached. The table is built on the first call and its functions capture
// nothing, so no invoice's data stays in it.
const std::vector<LinhaFrase>& tabelaFrases()
{
    static const std::vector<LinhaFrase> tabela{
        {FormaPagamento::DepositoConta, DiferencaImpressaoFatura::ChequeOuDinheiro,
         [](const DadosPagamento& d) {
             // 73 characters of fixed text plus 70 for the company name give the limit of 143; the
             // full stop is added after the cut.
             return (s("O pagamento deverá ser efetuado mediante remessa de cheque ou dinheiro à ") + d.empresa).left(143) +
                    s(".");
         }},
        {FormaPagamento::DepositoConta, std::nullopt,
         [](const DadosPagamento& d) {
             return (s("O pagamento poderá ser feito mediante remessa de cheque à ") + d.empresa).left(128) + textoBancoFrase(d);
         }},
        {FormaPagamento::Boleta, std::nullopt,
         [](const DadosPagamento& d) {
             return s("O pagamento poderá ser feito via ficha de compensação, em qualquer agência bancária até o "
                      "vencimento; após, somente nas agências do ") +
                    d.bancoAtual.descricao + s(".") + kParagrafo + d.formaAviso;
         }},
        {FormaPagamento::Carteira, std::nullopt,
         [](const DadosPagamento& d) { return s("O pagamento poderá ser feito em carteira.") + kParagrafo + d.formaAviso; }},
        {FormaPagamento::BoletaCheque, DiferencaImpressaoFatura::BoletaComDeposito,
         [](const DadosPagamento& d) {
             // This row prints the bank list's current row and ignores bancoDeposito.
             const BancoFatura& b = d.bancoAtual;
             return (s("O pagamento poderá ser feito mediante quitação da boleta anexa ou por remessa de cheque à ") +
                     d.empresa + s(", ou ainda, por depósito em nossa conta corrente do "))
                        .left(212) +
                    b.descricao + s(" de nº ") + b.conta + s(" (Ag. ") + b.agencia + s("), caso em ") + kAvisoDeposito +
                    d.telefone + s(", ramal ") + d.ramal + faxFrase(d) + fimFraseDeposito(d) + kParagrafo + d.formaAviso;
         }},
        {FormaPagamento::BoletaCheque, std::nullopt,
         [](const DadosPagamento& d) {
             // The cut covers only the opening: 90 fixed characters and up to 70 of the company
             // name. The bank text after it is not shortened.
             return (s("O pagamento poderá ser feito mediante quitação da boleta anexa ou por remessa de cheque à ") +
                     d.empresa)
                        .left(160) +
                    textoBancoFrase(d);
         }},
    };
    return tabela;
}

} // namespace

QString FrasePagamento(const DadosPagamento& d)
{
    for (const LinhaFrase& l : tabelaFrases()) {
        if (l.forma != d.forma) continue;
        if (l.diferenca && !TemAjusteImpressaoFatura(d.perfil, *l.diferenca)) continue;
        return l.frase(d);
    }
    // Each of the four forms has a row without a difference, so only a value outside the enum ends
    // here.
    return {};
}

QString FrasePagamentoIngles(const DadosPagamento& d)
{
    if (d.forma == FormaPagamento::BoletaCheque || TemAjusteImpressaoFatura(d.perfil, DiferencaImpressaoFatura::SemCarta)) return {};
    // For this difference the English sentence prints only with DepositoConta.
    if (TemAjusteImpressaoFatura(d.perfil, DiferencaImpressaoFatura::CrasesDrovin) && d.forma != FormaPagamento::DepositoConta) return {};
    const BancoFatura& b = d.bancoAtual;
    return (s("               The above should be paid through a wire transfer to ") + d.empresa).left(137) + s("'") +
           s("´s  account, at  ") + b.descricao + s(" account # ") + b.conta + s(" (Agency ") + b.agencia + s("), in ") +
           d.cidade + s(" ") + d.uf + s(", Brazil. ") + s("\n\n\n") + d.formaAviso;
}

} // namespace lavrix::billing
