#include "invoices/rules/geracaonfse.h"

#include "core/routines/contadores.h"
#include "core/routines/itemnotafiscal.h"
#include "core/routines/localsettings.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/rules/gravacaonotaf.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

namespace lavrix::invoices {

using text::s;

namespace {
// Gross × rate / 100 at two decimals; 0 for a rate not above 0.
Currency impostoGeracaoNFSe(Currency bruto, double aliquota)
{
    if (aliquota <= 0) return {};
    return (bruto * Currency::fromDouble(aliquota) / Currency(100)).rounded(2);
}

// The cent rule of CSLL, PIS and COFINS.
Currency centavoGeracaoNFSe(Currency calculado, Currency retido)
{
    const Currency d = calculado - retido;
    const Currency centavo = Currency::fromRaw(Currency::Scale / 100);
    return (d == centavo || d == -centavo) ? retido : calculado;
}
} // namespace

QString LegendaStatusCPRNFSe(int status)
{
    static const char* const kLegendas[] = {"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa",
                                            "Baixado Parcialmente",   "Baixado",              "Cancelado",
                                            "Não Aprovado",           "Aguardando Câmbio"};
    return s(kLegendas[status >= 0 && status <= 7 ? status : 0]);
}

QString TextoValorNFSe(Currency valor) { return valor.toBr(2); }

Currency ValorTextoNFSe(const QString& texto) { return Currency::parseBr(texto).value_or(Currency()); }

QString TextoItemParaEditor(const QString& guardado)
{
    QString t = guardado;
    return t.replace(s("  "), s("\n"));
}

QString TextoEditorParaItem(const QString& editado)
{
    QString t = editado;
    t.replace(s("\r\n"), s("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.replace(s("\n"), s("  "));
}

AberturaNFSe AbreGeracaoNFSe(db::Database& db, const QList<qint64>& ids, qint64 boleto)
{
    AberturaNFSe a;
    const db::SqlCondition selecao = SelecaoCPRGeracaoNFSe(ids, boleto);
    const ContagemGeracaoNFSe c = ContaSelecaoGeracaoNFSe(db, selecao);
    if (c.algumaComNota) {
        a.recusa = s("Existe(m) CPR(s) com nota fiscal já associada, favor validar está informação na CPR !");
        return a;
    }
    if (c.clientes != 1) {
        a.recusa = s("Foi encontrado mais de um cliente para as CPRs selecionadas, não é possível gerar a nota !");
        return a;
    }
    if (c.unidades.size() == 1) a.unidade = c.unidades.front();
    if (boleto >= 1) {
        a.boleto = LeBoletoGeracaoNFSe(db, boleto);
        if (a.boleto && a.boleto->vencimento.isValid()) a.ultimoVencimento = a.boleto->vencimento;
    }
    a.cprs = LeCPRsGeracaoNFSe(db, selecao);
    for (const CPRGeracaoNFSe& r : a.cprs) {
        a.ids << r.id;
        if (r.vencimento.isValid() && (!a.ultimoVencimento.isValid() || r.vencimento > a.ultimoVencimento))
            a.ultimoVencimento = r.vencimento;
        a.tomador = r.tomador;
        a.retencoes += r.retencoes;
        a.somaValor += r.valor;
    }
    return a;
}

ImpostosNFSe CalculaImpostosNFSe(const AliquotasPadrao& aliquotas, const RetencaoClienteNFSe& cliente, Currency bruto,
                                 const RetencoesCPR& retidas)
{
    ImpostosNFSe r;
    if (!aliquotas.encontrada) return r;
    r.unidadeEncontrada = true;
    r.aliquotaIss = aliquotas.iss.valor;
    r.aliquotaIr = aliquotas.irrf.valor;
    r.aliquotaCsll = aliquotas.csll.valor;
    r.aliquotaCofins = aliquotas.cofins.valor;
    r.aliquotaPis = aliquotas.pis.valor;
    r.aliquotaInss = aliquotas.inss.valor;
    r.aliquotaIssNota = aliquotas.iss.valor;
    std::optional<double> issCliente;
    if (cliente.retem == 2) {
        r.aliquotaIss = cliente.rIss.value_or(0);
        if (cliente.rIss) issCliente = Currency::fromDouble(*cliente.rIss).rounded(2).toDouble();
    }
    if (issCliente) {
        r.iss = (bruto * Currency::fromDouble(*issCliente) / Currency(100)).rounded(2);
        r.aliquotaIssNota = *issCliente;
    } else {
        r.iss = impostoGeracaoNFSe(bruto, aliquotas.iss.valor);
    }
    r.ir = impostoGeracaoNFSe(bruto, aliquotas.irrf.valor);
    r.csll = centavoGeracaoNFSe(impostoGeracaoNFSe(bruto, aliquotas.csll.valor), retidas.csll);
    r.cofins = centavoGeracaoNFSe(impostoGeracaoNFSe(bruto, aliquotas.cofins.valor), retidas.cofins);
    r.pis = centavoGeracaoNFSe(impostoGeracaoNFSe(bruto, aliquotas.pis.valor), retidas.pis);
    r.inss = impostoGeracaoNFSe(bruto, aliquotas.inss.valor);
    return r;
}

QString DicaAliquotaNFSe(double aliquota)
{
    return TextoValorNFSe(Currency::fromDouble(aliquota)) + s(" %");
}

int RetIndexCidade(const QString& ibge)
{
    const QString c = ibge.trimmed();
    if (c == QLatin1String("3144805")) return 2;
    if (c == QLatin1String("4314902")) return 3;
    if (c == QLatin1String("3550308")) return 4;
    return 1;  // 3106200 and every other municipality
}

QString RetornaObsIBPT(db::Database& db, const QString& unidade, Currency bruto)
{
    return TextoIBPTUnidade(db, unidade, bruto);
}

std::optional<QString> ValidaNFSe(const ValidacaoNFSe& v)
{
    if (v.unidade.trimmed().isEmpty()) return s("Favor selecionar a unidade !");
    if (v.cnae.trimmed().isEmpty()) return s("Favor selecionar o CNAE !");
    if (v.servico.trimmed().isEmpty()) return s("Favor selecionar o tipo de serviço !");
    if (v.ctiss.trimmed().isEmpty()) return s("Favor digitar o CTISS !");
    if (v.cliente.trimmed().isEmpty()) return s("Favor selecionar o cliente !");
    if (v.valorLiquido <= Currency()) return s("Valor da NFSe inválido !");
    if (v.itens == 0) return s("Nenhuma CPR encontrada para emissão da NFSe !");
    if (v.cprRetemISS && !v.issRetido)
        return s("Atenção !\rA NF indica que o cliente retém ISS e nos dados do cliente indica que NÃO retém.\r"
                 "Favor acertas as informações antes de gerar a NF !");
    if (!v.cprRetemISS && v.issRetido)
        return s("Atenção !\rA NF indica que o cliente NÃO retém ISS e nos dados do cliente indica que retém.\r"
                 "Favor acertas as informações antes de gerar a NF !");
    for (const QString& texto : v.textosItens)
        if (const QString recusa = core::RecusaDescricaoItemNF(texto); !recusa.isEmpty()) return recusa;
    return std::nullopt;
}

QString GerarNFSe(db::Database& db, GeracaoNFSe g)
{
    const QString ibpt = RetornaObsIBPT(db, g.nota.unidade, g.nota.valor);
    g.nota.obs = g.nota.obs.isEmpty() ? ibpt : g.nota.obs + s("\r") + ibpt;
    QString numero;
    try {
        db::Transaction t(db);
        numero = core::ProximoNumeroNotaFiscal(db);
        if (numero.isEmpty()) return {};
        g.nota.numero = numero;
        if (g.preencheFatura) g.nota.fatura = numero;
        InsereNotaGeracaoNFSe(db, g.nota);
        for (const ItemGeracaoNFSe& item : g.itens) InsereItemGeracaoNFSe(db, numero, item, g.nota.aliquotaIss, g.usuario);
        MarcaCPRsGeracaoNFSe(db, g.ids, numero, g.liberaBaixa);
        t.commit();
    } catch (const std::exception& e) {
        ui::warning(s("Erro ao inserir NF : ") + ui::exceptionText(e));
        return {};
    }
    core::GravaConfigLocal(s("NFSe"), s("NumeroFaturaNFNota"), g.preencheFatura ? s("1") : s("0"));
    core::GravaConfigLocal(s("NFSe"), s("CPRLiberadoBaixa"), g.liberaBaixa ? s("1") : s("0"));
    return numero;
}

QString SituacaoNFSe(db::Database& db, const QString& nota)
{
    if (!NumeroNFSeNota(db, nota).trimmed().isEmpty()) return {};
    const std::optional<LoteSituacaoNFSe> lote = LeLoteSituacaoNFSe(db, nota);
    if (!lote) return {};
    if (lote->situacao == QLatin1String("1")) return s("NF com status enviado, mas sem retorno.");
    if (lote->situacao == QLatin1String("2")) return {};
    QString r;
    if (!lote->protocolo.isEmpty()) r += s("Protocolo de recebimento : ") + lote->protocolo + s("\r");
    if (!lote->mensagem.isEmpty()) r += s("Mensagem retorno : ") + lote->mensagem;
    return r;
}

Currency SomaCambioNFSe(const TCambioNF& cambios)
{
    Currency soma;
    for (const CambioNF& c : cambios) soma += c.valor;
    return soma;
}

} // namespace lavrix::invoices
