/*
 * Reads from the database what a city NFS-e print needs, in three parts: the units behind a list
 * of invoice numbers, the printable rows and the issuer's block. The rows come from one large
 * query per call, joined in memory with item descriptions read by a separate query, and may then
 * have their municipality replaced by the provider's. The issuer's block comes from the unit's
 * record or, failing that, from the settings row and the firm's profile; the Nova Lima variant
 * starts from that result and overwrites three fields. The functions share no state beyond the
 * database handle and write nothing to the database.
 */
#include "invoices/data/impressaonfsecidade.h"

#include "core/datamodule/tdatam_ger.h"
#include "invoices/data/registronotaf.h"
#include "platform/db/sqltext.h"

#include <QHash>

namespace lavrix::invoices {

// The number condition is built once and rendered with the prefix "un" for both text and
// parameters; the two calls must use the same prefix or the placeholders would have no matching
// values. An empty list returns before any SQL is built.
QStringList UnidadesNotasNFSe(db::Database& db, const QStringList& numeros)
{
    QStringList unidades;
    if (numeros.isEmpty()) return unidades;
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("Numero"), numeros);
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT Unidade FROM Rirod_NotaF WHERE ") + lista.text(QStringLiteral("un")) +
                                QStringLiteral(" ORDER BY Unidade"),
                            lista.params(QStringLiteral("un")));
    while (q.next()) unidades << q.text(QStringLiteral("Unidade"));
    return unidades;
}

// Shorthand for the struct overload. The fields not set here keep their defaults, so the rows come
// in the default order (NFS-e number, date, invoice number) and the provider municipality step at
// the end is skipped.
std::vector<LinhaNFSeCidade> LeNFSeCidade(db::Database& db, const QStringList& numeros, const QString& unidade,
                                          bool enderecoCobranca)
{
    ConsultaNFSeCidade c;
    c.numeros = numeros;
    c.unidade = unidade;
    c.enderecoCobranca = enderecoCobranca;
    return LeNFSeCidade(db, c);
}

namespace {

// Turns the order code into an ORDER BY list. The result is one of five fixed texts, which is why
// it can be joined to the SQL although the code itself comes from the caller. Where the first key
// can repeat, NF.Numero comes last to settle ties: two invoices of the same client under '1'
// follow their invoice numbers.
QString ordemNFSeCidade(const QString& ordem)
{
    // An empty code becomes the null character, which matches no case and takes the default;
    // calling at(0) on an empty string would be out of range. Later characters are ignored, so
    // "10" sorts like "1".
    switch ((ordem.isEmpty() ? QChar() : ordem.at(0)).unicode()) {
    case '0': return QStringLiteral("NF.Numero");
    case '1': return QStringLiteral("CL.Razao, NF.Numero");
    case '2': return QStringLiteral("NF.Data, NF.Numero");
    case '3': return QStringLiteral("NF.Numero_NFSE, NF.Numero");
    default: return QStringLiteral("NF.Numero_NFSE, NF.Data, NF.Numero");
    }
}

} // namespace

// Builds the filter and the municipality expression, collects the item descriptions by invoice
// number, runs the main query, fills one row per record and last applies the provider's
// municipality. The municipality expression is used twice in the SELECT, for the code and for the
// name lookup, so both refer to the same place.
std::vector<LinhaNFSeCidade> LeNFSeCidade(db::Database& db, const ConsultaNFSeCidade& consulta)
{
    std::vector<LinhaNFSeCidade> linhas;
    const QStringList& numeros = consulta.numeros;
    const bool enderecoCobranca = consulta.enderecoCobranca;
    if (numeros.isEmpty()) return linhas;
    db::SqlCondition filtro = CondicaoNotas(QStringLiteral("NF.Numero"), numeros);
    // The unit narrows the main query alone. The item query below goes by invoice numbers, so it
    // may load descriptions for invoices of other units; these are never looked up.
    if (!consulta.unidade.isEmpty()) filtro &= db::SqlCondition::equals(QStringLiteral("NF.Unidade"), consulta.unidade);
    // The municipality printed (a column expression, never a value).
    const QString municipio = consulta.municipioSempreDoPrestador
                                  ? QStringLiteral("DF.rps_codigo_municipio")
                                  : QStringLiteral("CASE WHEN NF.rps_natureza_operacao = 2 THEN CL.codigo_municipio "
                                                   "ELSE DF.rps_codigo_municipio END");

    // The items' descriptions joined by " - ", in item order.
    QHash<QString, QStringList> itens;
    {
        // Descriptions are read apart from the main query because joining the items there would
        // repeat the invoice once per item. Ordering by D.codigo fixes the order in which each
        // invoice's list grows, and so the order of the joined text.
        db::SqlCondition itensLista = CondicaoNotas(QStringLiteral("D.Numero"), numeros);
        db::Query q = db.select(QStringLiteral("SELECT D.Numero, D.Descricao FROM Rirod_NotaFDet D WHERE ") +
                                    itensLista.text(QStringLiteral("it")) + QStringLiteral(" ORDER BY D.codigo"),
                                itensLista.params(QStringLiteral("it")));
        while (q.next()) itens[q.text(QStringLiteral("Numero"))] << q.text(QStringLiteral("Descricao"));
    }

    // The client's billing or main address (column names only, never a value).
    const QString e = enderecoCobranca ? QStringLiteral("CL.Cob_") : QStringLiteral("CL.");
    // arg() replaces each %1 with the same prefix, so Endereco is read as CL.Cob_Endereco or
    // CL.Endereco but is called cEndereco either way. The row loop can then read the same aliases
    // for both addresses.
    const QString endereco = QStringLiteral("%1Endereco AS cEndereco, %1Numero AS cNumero, %1Complemento AS cComplemento, "
                                            "%1Bairro AS cBairro, %1Cep AS cCep, %1Cidade AS cCidade, %1UF AS cUF, ")
                                 .arg(e);
    // Item sums are grouped by invoice in T before the join, so they add no rows, and an invoice
    // without items still appears with zeros. MIN in the name subqueries yields a single value
    // even when a code is repeated. ISS is computed per item and then summed, while Aliquota is
    // the highest rate: items of 200.00 at 5 and 100.00 at 2 give ValorIss 10.00 + 2.00 = 12.00
    // and Aliquota 5.
    db::Query q = db.select(
        QStringLiteral(
            "SELECT NF.Numero, NF.rps_numero, NF.Numero_NFSE, NF.rps_DataEmissao, NF.rps_DataCompetencia, "
            "NF.rps_CodVerificacao, NF.codigo_municipio_IBGE, NF.Unidade, NF.Status, NF.Cidade_NFSe, NF.Obs, "
            "NF.rps_CNAE, NF.rps_lista_servico, NF.rps_natureza_operacao, NF.rps_regime_tributacao, NF.Desconto, "
            "NF.UsaPRConta, NF.CPFRespPRConta, NF.NomeRespPRConta, NF.EnderecoPRConta, NF.NumeroPRConta, "
            "NF.ComplementoPRConta, NF.BairroPRConta, NF.CEPPRConta, NF.CidadePRConta, NF.UFPRConta, "
            "NF.Fone1RespPRConta, NF.Fone2RespPRConta, NF.EmailRespPRConta, "
            "CL.Codigo AS ClienteCodigo, CL.Ing, CL.InscricaoM AS ClienteIM, CL.Razao AS ClienteRazao, ") +
            endereco +
            QStringLiteral(
                "CL.Fone1, CL.Fone2, CL.email_nfse, DF.eMail_NFSe AS EmailEmitente, CN.Descricao AS DescCNAE, ") +
            municipio + QStringLiteral(" AS vCodigoMunicipio, (SELECT MIN(M.nome) FROM Rirod_Municipio_ibge M WHERE M.codigo = ") +
            municipio +
            QStringLiteral(") AS NomeMunicipio, "
                "(SELECT MIN(LS.descricao_servico) FROM rirod_lista_servico LS "
                "   WHERE LS.codigo_servico = NF.rps_lista_servico) AS DescricaoServico, "
                "COALESCE(T.ValorServicos, 0) AS ValorServicos, COALESCE(T.ValorPis, 0) AS ValorPis, "
                "COALESCE(T.ValorCofins, 0) AS ValorCofins, COALESCE(T.ValorInss, 0) AS ValorInss, "
                "COALESCE(T.ValorIr, 0) AS ValorIr, COALESCE(T.ValorCsll, 0) AS ValorCsll, "
                "COALESCE(T.ValorIssRetido, 0) AS ValorIssRetido, COALESCE(T.ValorIss, 0) AS ValorIss, "
                "COALESCE(T.Aliquota, 0) AS Aliquota "
                "FROM Rirod_NotaF NF "
                "JOIN Rirod_CliFor CL ON CL.Codigo = NF.Cliente "
                "LEFT JOIN (SELECT eMail_NFSe, rps_codigo_municipio FROM Rirod_Default_ ORDER BY Id LIMIT 1) DF ON 1 = 1 "
                "LEFT JOIN rirod_cnae CN ON CN.Codigo_CNAE = NF.rps_CNAE "
                "LEFT JOIN (SELECT D.Numero, SUM(COALESCE(D.Valor, 0)) AS ValorServicos, SUM(COALESCE(D.R_PIS, 0)) AS ValorPis, "
                "   SUM(COALESCE(D.R_COFINS, 0)) AS ValorCofins, SUM(COALESCE(D.R_INSS, 0)) AS ValorInss, "
                "   SUM(COALESCE(D.R_IRRF, 0)) AS ValorIr, SUM(COALESCE(D.R_CSLL, 0)) AS ValorCsll, "
                "   SUM(COALESCE(D.R_ISS, 0)) AS ValorIssRetido, "
                "   SUM(COALESCE(D.Valor, 0) * COALESCE(D.A_ISS, 0) / 100) AS ValorIss, MAX(D.A_ISS) AS Aliquota "
                "   FROM Rirod_NotaFDet D GROUP BY D.Numero) T ON T.Numero = NF.Numero "
                "WHERE ") +
            filtro.text(QStringLiteral("nf")) + QStringLiteral(" ORDER BY ") + ordemNFSeCidade(consulta.ordem),
        filtro.params(QStringLiteral("nf")));
    while (q.next()) {
        LinhaNFSeCidade l;
        const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)); };
        const auto m = [&q](const char* c) { return q.money(QString::fromLatin1(c)); };
        // A NULL number reads "0", a NULL complement empty.
        const auto numero = [&q, &t](const char* c) { return q.isNull(QString::fromLatin1(c)) ? QStringLiteral("0") : t(c); };
        l.numero = t("Numero");
        l.numeroNFSe = t("Numero_NFSE");
        l.rpsNumero = t("rps_numero");
        l.dataEmissao = t("rps_DataEmissao");
        l.dataCompetencia = t("rps_DataCompetencia");
        l.codVerificacao = t("rps_CodVerificacao");
        l.eMailEmitente = t("EmailEmitente");
        l.codigoMunicipioIbge = t("codigo_municipio_IBGE");
        l.unidade = t("Unidade");
        l.cidadeNFSe = t("Cidade_NFSe");
        l.status = q.toInt(QStringLiteral("Status"));
        const bool conta = q.toInt(QStringLiteral("UsaPRConta")) == 1;
        // Ing equal to 1 leaves the taker's document blank, and this is tested first, so it also
        // wins over the payer account's CPF.
        if (q.toInt(QStringLiteral("Ing")) == 1) l.tCpfCnpj.clear();
        else l.tCpfCnpj = conta ? t("CPFRespPRConta") : t("ClienteCodigo");
        // The taker block comes whole from one source, either the payer account stored on the
        // invoice or the client; fields are not mixed. With the payer account the municipal
        // registration is not filled, and the choice between billing and main address has no
        // effect.
        if (conta) {
            l.tRazaoSocial = t("NomeRespPRConta");
            l.tEndereco = t("EnderecoPRConta");
            l.tNumero = numero("NumeroPRConta");
            l.tComplemento = t("ComplementoPRConta");
            l.tBairro = t("BairroPRConta");
            l.tCep = t("CEPPRConta");
            l.tCidade = t("CidadePRConta");
            l.tUF = t("UFPRConta");
            l.tFone = t("Fone1RespPRConta");
            l.tFone2 = t("Fone2RespPRConta");
            l.teMail = t("EmailRespPRConta");
        } else {
            l.tInscricaoMunicipal = t("ClienteIM");
            l.tRazaoSocial = t("ClienteRazao");
            l.tEndereco = t("cEndereco");
            l.tNumero = numero("cNumero");
            l.tComplemento = t("cComplemento");
            l.tBairro = t("cBairro");
            l.tCep = t("cCep");
            l.tCidade = t("cCidade");
            l.tUF = t("cUF");
            l.tFone = t("Fone1");
            l.tFone2 = t("Fone2");
            l.teMail = t("email_nfse");
        }
        l.cnae = t("rps_CNAE");
        l.descCNAE = t("DescCNAE");
        l.listaServico = t("rps_lista_servico");
        l.descricaoServico = t("DescricaoServico");
        l.codigoMunicipio = t("vCodigoMunicipio");
        l.nomeMunicipio = t("NomeMunicipio");
        l.natOperacao = t("rps_natureza_operacao");
        l.regime = t("rps_regime_tributacao");
        l.obs = t("Obs");
        // The lookup uses the invoice number as text, so both queries must return it in the same
        // form. An invoice without items gets an empty list and thus an empty text.
        l.itens = itens.value(l.numero).join(QStringLiteral(" - "));
        l.valorServicos = m("ValorServicos");
        l.valorPis = m("ValorPis");
        l.valorCofins = m("ValorCofins");
        l.valorInss = m("ValorInss");
        l.valorIr = m("ValorIr");
        l.valorCsll = m("ValorCsll");
        l.valorIssRetido = m("ValorIssRetido");
        l.valorIss = m("ValorIss");
        l.aliquota = m("Aliquota");
        l.descontoCondicionado = m("Desconto");
        linhas.push_back(std::move(l));
    }
    // The provider's own municipality for operations taxed in it.
    if (!consulta.municipioPrestador.isEmpty()) {
        // The name is read once for all rows. MIN without a match returns NULL, so an unknown code
        // gives an empty name.
        const QString nome = db.scalar(QStringLiteral("SELECT MIN(nome) FROM Rirod_Municipio_ibge WHERE codigo = :c"),
                                       {{QStringLiteral("c"), consulta.municipioPrestador}})
                                 .toString();
        // A row of nature 2 keeps the client's municipality chosen by the query, unless
        // municipioSempreDoPrestador is set. A blank nature counts as different from 2, in line
        // with the ELSE branch of the SQL. Code and name are replaced together so that they stay a
        // pair.
        for (LinhaNFSeCidade& l : linhas)
            if (consulta.municipioSempreDoPrestador || l.natOperacao.trimmed() != QLatin1String("2")) {
                l.codigoMunicipio = consulta.municipioPrestador;
                l.nomeMunicipio = nome;
            }
    }
    return linhas;
}

// A unit that exists and has Usar_Rps_Automatico = 1 supplies the whole block, and the early
// return keeps its blank fields blank instead of filling them from the settings. Otherwise the
// block is put together from two sources, the settings row and the firm's profile.
EmitenteNFSe DadosEmitenteNFSe(db::Database& db, const QString& unidade, const shell::PerfilInstalacao& firma)
{
    EmitenteNFSe e;
    db::Query u = db.select(QStringLiteral("SELECT Cnpj, InscricaoM, Codigo_Municipio, rps_Logomarca, Razao, Endereco, Bairro, "
                                           "CEP, Cidade, UF, Rps_Socios FROM Rirod_Unidade "
                                           "WHERE Codigo = :u AND Usar_Rps_Automatico = 1"),
                            {{QStringLiteral("u"), unidade}});
    if (u.next()) {
        e.cnpj = db::retiraCaracteresEspeciais(u.text(QStringLiteral("Cnpj")));
        e.inscricaoM = u.text(QStringLiteral("InscricaoM"));
        e.codigoMunicipio = u.text(QStringLiteral("Codigo_Municipio"));
        e.logo = u.text(QStringLiteral("rps_Logomarca"));
        e.nome = u.text(QStringLiteral("Razao"));
        e.endereco = u.text(QStringLiteral("Endereco"));
        e.bairro = u.text(QStringLiteral("Bairro"));
        e.cep = u.text(QStringLiteral("CEP"));
        e.cidade = u.text(QStringLiteral("Cidade"));
        e.uf = u.text(QStringLiteral("UF"));
        e.socios = u.text(QStringLiteral("Rps_Socios"));
        return e;
    }
    db::Query d = db.select(QStringLiteral("SELECT InscricaoM, rps_Codigo_Municipio, Caminho_Img_NFSe, Rps_Socios "
                                           "FROM Rirod_Default_ ORDER BY Id LIMIT 1"));
    // Without a settings row, registration, municipality, logo and partners stay empty, but the
    // firm's name, document and address are still filled in below.
    if (d.next()) {
        e.inscricaoM = d.text(QStringLiteral("InscricaoM"));
        e.codigoMunicipio = d.text(QStringLiteral("rps_Codigo_Municipio"));
        e.logo = d.text(QStringLiteral("Caminho_Img_NFSe"));
        e.socios = d.text(QStringLiteral("Rps_Socios"));
    }
    e.nome = firma.RazaoSocial;
    e.cnpj = db::retiraCaracteresEspeciais(firma.CNPJ);
    e.endereco = firma.Endereco;
    e.bairro = firma.Bairro;
    e.cep = firma.CEP;
    e.cidade = firma.Cidade;
    e.uf = firma.UF;
    return e;
}

// The three parameters must be applied after DadosEmitenteNFSe, which fills the same fields. They
// replace them whichever source that function used, so name, address, logo and partners can come
// from the unit while the CNPJ comes from the parameter.
EmitenteNFSe DadosPrestadorNovaLima(db::Database& db, const QString& unidade, const shell::PerfilInstalacao& firma)
{
    EmitenteNFSe e = DadosEmitenteNFSe(db, unidade, firma);
    core::TDatam_Ger& ger = core::datamGer();
    e.cnpj = ger.LeParametroTexto(QStringLiteral("CNPJ_NovaLima"));
    e.inscricaoM = ger.LeParametroTexto(QStringLiteral("InscricaoM_NL"));
    e.codigoMunicipio = ger.LeParametroTexto(QStringLiteral("RPS_NL_Codigo_Municipio"));
    return e;
}

} // namespace lavrix::invoices
