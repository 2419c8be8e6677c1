#include "nfse_transmission/data/dadosnfse.h"

#include "core/routines/texto.h"
#include "invoices/data/registronotaf.h"
#include "nfse_transmission/data/loterps.h"
#include "platform/db/query.h"

namespace lavrix::nfse_transmission {

namespace dadosnfsedetail {

QString textoOuZero(const QVariant& v) { return v.isNull() ? QStringLiteral("0") : v.toString().trimmed(); }

DadosPrestadorNFSe unidadeDaLinha(const db::Query& q)
{
    return {q.text(QStringLiteral("Descricao")), core::ApenasNumeros(q.text(QStringLiteral("CNPJ"))),
            q.text(QStringLiteral("inscricaom")), q.text(QStringLiteral("codigo_municipio")), q.text(QStringLiteral("Rps_Socios"))};
}

// The taker's columns: the invoice's payer's or the client's.
struct ColunaTomador {
    QString DadosRpsNFSe::*campo;
    const char* pagador;
    const char* cliente;
};
const ColunaTomador kColunasTomador[] = {
    {&DadosRpsNFSe::vRazaoSocial, "NomeRespPRConta", "Razao"},
    {&DadosRpsNFSe::vEmailTomador, "EmailRespPRConta", "eMail_nfse"},
    {&DadosRpsNFSe::vFoneTomador, "Fone1RespPRConta", "Fone1"},
    {&DadosRpsNFSe::eEndereco, "EnderecoPRConta", "Endereco"},
    {&DadosRpsNFSe::eComplemento, "ComplementoPRConta", "Complemento"},
    {&DadosRpsNFSe::eBairro, "BairroPRConta", "Bairro"},
    {&DadosRpsNFSe::eUf, "UFPRConta", "UF"},
    {&DadosRpsNFSe::eCep, "CEPPRConta", "Cep"},
};

const QString kColunasUnidade = QStringLiteral("U.Codigo, U.Descricao, U.CNPJ, U.inscricaom, U.codigo_municipio, U.Rps_Socios");

} // namespace dadosnfsedetail

QList<DadosRpsNFSe> AbreDadosRps(db::Database& db, const QStringList& notas)
{
    using namespace dadosnfsedetail;
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    db::Query q = db.select(
        QStringLiteral(
            "SELECT N.Numero, N.rps_tipo, N.rps_natureza_operacao, N.rps_regime_tributacao, N.rps_optante_simples, "
            "N.rps_incentivador_cultural, N.rps_lista_servico, N.tributacaom, N.rps_CNAE, N.rps_Enviada, N.Obs, N.UsaPRConta, "
            "N.CPFRespPRConta, N.NomeRespPRConta, N.EmailRespPRConta, N.Fone1RespPRConta, N.EnderecoPRConta, N.NumeroPRConta, "
            "N.ComplementoPRConta, N.BairroPRConta, N.UFPRConta, N.CEPPRConta, D.rps_codigo_municipio, C.Codigo AS cli_codigo, "
            "C.Ing, C.InscricaoM AS cli_inscricao, C.Razao, C.eMail_nfse, C.Fone1, C.Endereco, C.Numero AS cli_numero, "
            "C.Complemento, C.Bairro, C.UF, C.Cep, C.codigo_municipio AS cli_municipio "
            "FROM Rirod_NotaF N JOIN Rirod_CliFor C ON C.Codigo = N.Cliente LEFT JOIN Rirod_Default_ D ON 1 = 1 WHERE ") +
            lista.text(QStringLiteral("nt")) + QStringLiteral(" ORDER BY N.Numero"),
        lista.params(QStringLiteral("nt")));
    QList<DadosRpsNFSe> linhas;
    while (q.next()) {
        DadosRpsNFSe r;
        r.nota = q.text(QStringLiteral("Numero"));
        if (!linhas.isEmpty() && linhas.last().nota == r.nota) continue;
        r.Tipo = q.text(QStringLiteral("rps_tipo"));
        r.vNaturezaOperacao = q.text(QStringLiteral("rps_natureza_operacao"));
        r.vRegimeEspecialTributacao = q.text(QStringLiteral("rps_regime_tributacao"));
        r.vOptanteSimplesNacional = q.text(QStringLiteral("rps_optante_simples"));
        r.vIncentivadorCultural = q.text(QStringLiteral("rps_incentivador_cultural"));
        r.vItemListaServico = q.text(QStringLiteral("rps_lista_servico"));
        r.vCodigoTributacaoMunicipio = q.text(QStringLiteral("tributacaom"));
        r.vCodigoMunicipio = r.vNaturezaOperacao == QLatin1String("2") ? q.text(QStringLiteral("cli_municipio"))
                                                                        : q.text(QStringLiteral("rps_codigo_municipio"));
        r.CNAE = q.text(QStringLiteral("rps_CNAE"));
        r.rps_Enviada = q.toInt(QStringLiteral("rps_Enviada")) != 0;
        r.temObs = !q.value(QStringLiteral("Obs")).isNull();
        r.obs = q.text(QStringLiteral("Obs"));
        r.CnpjCpfCliente = q.text(QStringLiteral("cli_codigo"));
        const bool pagador = q.toInt(QStringLiteral("UsaPRConta")) == 1;
        const bool exterior = q.toInt(QStringLiteral("Ing")) == 1;
        r.tCpfCnpj = exterior ? QString() : pagador ? q.text(QStringLiteral("CPFRespPRConta")) : r.CnpjCpfCliente;
        for (const ColunaTomador& c : kColunasTomador)
            r.*c.campo = q.text(QLatin1String(pagador ? c.pagador : c.cliente));
        r.eNumero = textoOuZero(q.value(pagador ? QStringLiteral("NumeroPRConta") : QStringLiteral("cli_numero")));
        if (!pagador) {
            r.tInscricaoMunicipal = q.text(QStringLiteral("cli_inscricao"));
            r.eCodigoMunicipio = q.text(QStringLiteral("cli_municipio"));
        }
        linhas.append(r);
    }
    if (linhas.isEmpty()) return linhas;
    // The item sums and descriptions, added as the batch screen adds them.
    QList<NotaLoteRps> somas;
    for (const DadosRpsNFSe& r : linhas) {
        NotaLoteRps soma;
        soma.numero = r.nota;
        somas.append(soma);
    }
    SomaItensNotasLote(db, notas, somas);
    for (qsizetype l = 0; l < linhas.size(); ++l) {
        DadosRpsNFSe& r = linhas[l];
        const NotaLoteRps& soma = somas.at(l);
        r.valorServicos = soma.valorServicos;
        r.valorPis = soma.valorPis;
        r.valorCofins = soma.valorCofins;
        r.valorInss = soma.valorInss;
        r.valorIr = soma.valorIr;
        r.valorCsll = soma.valorCsll;
        r.valorIss = soma.valorIss;
        r.somaIssRetido = soma.valorIssRetido;
        r.maiorAliquota = soma.maiorAliquota;
        r.descricaoItens = soma.descricaoItens.isEmpty() ? QString() : QStringLiteral(" - ") + soma.descricaoItens;
    }
    return linhas;
}

QList<DadosCancelamentoNFSe> AbreDadosCancelamento(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT Numero, Numero_NFSe FROM Rirod_NotaF WHERE ") + lista.text(QStringLiteral("nt")) +
                                QStringLiteral(" ORDER BY Numero"),
                            lista.params(QStringLiteral("nt")));
    QList<DadosCancelamentoNFSe> linhas;
    while (q.next()) linhas.append({q.text(QStringLiteral("Numero")), q.text(QStringLiteral("Numero_NFSe"))});
    return linhas;
}

std::optional<DadosConsultaRps> AbreDadosConsultaRps(db::Database& db, const QString& numeroRps)
{
    db::Query q = db.select(QStringLiteral("SELECT Numero, rps_tipo FROM Rirod_NotaF WHERE Rps_NumRps = :rps ORDER BY Numero"),
                            {{QStringLiteral("rps"), numeroRps}});
    if (!q.next()) return std::nullopt;
    return DadosConsultaRps{q.text(QStringLiteral("Numero")), q.text(QStringLiteral("rps_tipo"))};
}

QList<DadosPrestadorNFSe> UnidadesRpsDasNotas(db::Database& db, const QStringList& notas)
{
    using namespace dadosnfsedetail;
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT ") + kColunasUnidade +
                                QStringLiteral(" FROM Rirod_NotaF N JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                               "WHERE U.usar_rps_automatico = 1 AND ") +
                                lista.text(QStringLiteral("nt")) + QStringLiteral(" ORDER BY U.Codigo"),
                            lista.params(QStringLiteral("nt")));
    QList<DadosPrestadorNFSe> unidades;
    while (q.next()) unidades.append(unidadeDaLinha(q));
    return unidades;
}

qint64 NotasSemUnidadeRps(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF N LEFT JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                               "WHERE (U.Codigo IS NULL OR COALESCE(U.usar_rps_automatico, 0) <> 1) AND ") +
                    lista.text(QStringLiteral("nt")),
                lista.params(QStringLiteral("nt")))
        .toLongLong();
}

std::optional<DadosPrestadorNFSe> PrestadorDaFirma(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT InscricaoM, rps_codigo_municipio, Rps_Socios FROM Rirod_Default_"));
    if (!q.next()) return std::nullopt;
    return DadosPrestadorNFSe{{}, {}, q.text(QStringLiteral("InscricaoM")), q.text(QStringLiteral("rps_codigo_municipio")),
                              q.text(QStringLiteral("Rps_Socios"))};
}

std::optional<DadosPrestadorNFSe> UnidadeRps(db::Database& db, const QString& unidade)
{
    using namespace dadosnfsedetail;
    db::Query q = db.select(QStringLiteral("SELECT ") + kColunasUnidade +
                                QStringLiteral(" FROM Rirod_Unidade U WHERE U.Codigo = :unidade AND U.usar_rps_automatico = 1"),
                            {{QStringLiteral("unidade"), unidade}});
    if (!q.next()) return std::nullopt;
    return unidadeDaLinha(q);
}

QString RpsDaNota(db::Database& db, const QString& nota)
{
    return db.scalar(QStringLiteral("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = :nota"), {{QStringLiteral("nota"), nota}})
        .toString()
        .trimmed();
}

void GravaRpsNota(db::Database& db, const QString& nota, const QString& rps, const QString& serie)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = :rps, rps_SerieRPS = :serie "
                           "WHERE Numero = :nota AND COALESCE(rps_NumRPS, '') = ''"),
            {{QStringLiteral("rps"), rps}, {QStringLiteral("serie"), serie}, {QStringLiteral("nota"), nota}});
}

} // namespace lavrix::nfse_transmission
