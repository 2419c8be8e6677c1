#include "payables/rules/regrasbanco.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::payables {

AjusteBancos AjusteBancosDoPerfil(const QString& perfil)
{
    static const std::vector<core::LinhaAjustePerfil<AjusteBancos>> tabela = {
        {"Mervot", {.statusInicialAtivo = true}},
        {"QuillonSP", {.mostraCaixaECapas = true}},
        {"QuillonBH", {.mostraCaixaECapas = true}},
        {"Marvik", {.contaBancariaSegueBanco = true}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

bool BancoSuportaPagFor(const QString& numeroBanco)
{
    static const QStringList bancos = {QStringLiteral("237"), QStringLiteral("033"), QStringLiteral("341"),
                                       QStringLiteral("001"), QStringLiteral("422")};
    return bancos.contains(numeroBanco.trimmed());
}

QString RecusaGravacaoBanco(const ChecagemBanco& conta)
{
    if (conta.pagamentoFornecedor && !BancoSuportaPagFor(conta.numeroBanco))
        return QStringLiteral("O Banco de número ") + conta.numeroBanco +
               QStringLiteral(" não tem suporte a opção de Pagamento de Fornecedor !");
    if (conta.codigo.trimmed().isEmpty()) return QStringLiteral("Código do banco inválido ! ");
    if (conta.descricao.trimmed().isEmpty()) return QStringLiteral("Descrição do banco inválida ! ");
    if (conta.protestar && conta.diasProtestar >= 1 && conta.diasProtestar <= 4)
        return QStringLiteral("Dias após o vencimento para protestar deve ser maior que 5 ! ");
    return {};
}

QString DadosBancariosAuditoria(const DadosBoletoBanco& d)
{
    return d.agencia + QLatin1Char('-') + d.agenciaDv + QLatin1Char('/') + d.conta + QLatin1Char('-') + d.contaDv;
}

QString ResumoInclusaoBanco(const DadosBoletoBanco& d)
{
    return QStringLiteral("N.Nº ") + d.nossoNumero + QStringLiteral(" | Cart ") + d.carteira +
           QStringLiteral(" | Conv ") + d.convenio + QStringLiteral(" | Ced ") + d.cedente;
}

QString ResumoAlteracaoBanco(const DadosBoletoBanco& antes, const DadosBoletoBanco& depois)
{
    const auto par = [](const QString& a, const QString& n) { return a + QStringLiteral(" -> ") + n; };
    const QString nossoAntes = antes.nossoNumero.isEmpty() ? QStringLiteral("0") : antes.nossoNumero;
    return QStringLiteral("N.Nº ") + par(nossoAntes, depois.nossoNumero) + QStringLiteral(" | Cart ") +
           par(antes.carteira, depois.carteira) + QStringLiteral(" | Conv ") + par(antes.convenio, depois.convenio) +
           QStringLiteral(" | Ced ") + par(antes.cedente, depois.cedente);
}

PaginasBanco PaginasDoBanco(const QString& numeroBanco)
{
    const QString n = numeroBanco.trimmed();
    PaginasBanco p;
    p.painelBradesco = n == QLatin1String("237");
    p.painelSantanderItau = n == QLatin1String("033") || n == QLatin1String("341") || n == QLatin1String("001");
    if (n == QLatin1String("033")) {
        p.segundaPagina = true;
        p.legendaSegunda = QStringLiteral("Santander");
        p.opcoesMora = true;
    } else if (n == QLatin1String("341")) {
        p.segundaPagina = true;
        p.legendaSegunda = QStringLiteral("Itaú ( SISPAG )");
    } else if (n == QLatin1String("237")) {
        p.paginaBradesco = true;
    } else if (n == QLatin1String("001")) {
        p.segundaPagina = true;
        p.legendaSegunda = QStringLiteral("Banco do Brasil");
    }
    return p;
}

EscolhaDono EscolhaDonoConta(bool inserindo, int daEmpresa, int contaPertence)
{
    EscolhaDono e;
    if (inserindo) return e; // "da Empresa", "Nenhum"
    const int dono = contaPertence == 1 || contaPertence == 2 ? contaPertence : 0;
    e.escolhido = static_cast<DonoConta>(dono);
    const bool outraEmpresa = daEmpresa == 1;
    e.nenhum = !outraEmpresa;
    e.cliente = outraEmpresa;
    e.advogado = outraEmpresa;
    return e;
}

EscolhaDono EscolhaDonoAoMudarBanco(int daEmpresa)
{
    EscolhaDono e;
    if (daEmpresa == 1) {
        e.escolhido = DonoConta::Cliente;
        e.nenhum = false;
        e.cliente = true;
        e.advogado = true;
    }
    return e;
}

bool CaractereCodigoMovimentoValido(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('%') || c == QChar(0x08);
}

} // namespace lavrix::payables
