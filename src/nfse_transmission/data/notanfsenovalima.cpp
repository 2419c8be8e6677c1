/*
 * Gathers what the RPS of one invoice needs and stores on that invoice what the transmission
 * brings back. LeDadosRpsNL joins the invoice with its client and then adds the item totals; the
 * functions that write to the invoice each do so in one UPDATE, finding the row by invoice number.
 * They share no state beyond the database and open no transaction. The answer's message and the
 * service codes are cut to fit, while the NFS-e number, verification code and protocol are checked
 * first and refused when too long.
 */
#include "nfse_transmission/data/notanfsenovalima.h"

#include "core/routines/texto.h"
#include "invoices/nfse/limitesrespostanfse.h"
#include "nfse_transmission/data/loterps.h"

namespace lavrix::nfse_transmission {

namespace {

// The statements spell this marker out as ":n", so the constant and the SQL texts have to change
// together.
const QString kNotaNL = QStringLiteral("n");

db::Params notaNL(const QString& nota) { return {{kNotaNL, nota}}; }

} // namespace

std::vector<UnidadePrestadorNL> UnidadesAutomaticasNotaNL(db::Database& db, const QString& nota)
{
    // The unit comes through the invoice, so the list is empty both when the invoice does not
    // exist and when its unit is not marked.
    db::Query q = db.select(QStringLiteral("SELECT U.Descricao, U.Cnpj, U.inscricaom, U.codigo_municipio, U.Rps_Socios "
                                           "FROM Rirod_Unidade U WHERE U.usar_rps_automatico = 1 AND U.Codigo IN "
                                           "(SELECT NF.Unidade FROM Rirod_NotaF NF WHERE NF.Numero = :n) ORDER BY U.Codigo"),
                            notaNL(nota));
    std::vector<UnidadePrestadorNL> r;
    // The values fill the struct by position and must keep its field order: description, CNPJ,
    // registration, municipality, partners. Rps_Socios is the one kept with its outer spaces.
    while (q.next())
        r.push_back({q.text(QStringLiteral("Descricao")).trimmed(), q.text(QStringLiteral("Cnpj")).trimmed(),
                     q.text(QStringLiteral("inscricaom")).trimmed(), q.text(QStringLiteral("codigo_municipio")).trimmed(),
                     q.text(QStringLiteral("Rps_Socios"))});
    return r;
}

qint64 ProximoContadorParametroNL(db::Database& db, const QString& sigla)
{
    const db::Params p{{QStringLiteral("s"), sigla}};
    // MIN(CodParametro) makes a single row count when the same sigla was registered twice. A NULL
    // value counts as 0, so it becomes 1, and 41 becomes 42. Without a row for the sigla the
    // subquery is NULL, the comparison matches nothing and no value returns.
    const QVariant v = db.scalar(QStringLiteral("UPDATE Rirod_Parametros SET ParametroInt = COALESCE(ParametroInt, 0) + 1 "
                                                "WHERE CodParametro = (SELECT MIN(CodParametro) FROM Rirod_Parametros "
                                                "WHERE SiglaParametro = :s) RETURNING ParametroInt"),
                                 p);
    if (v.isValid() && !v.isNull()) return v.toLongLong();
    // The new row already stores the 1 handed out here, so the next call finds it and returns 2.
    db.exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, TipoParametro, ParametroInt) VALUES (:s, 'NFSe', 1)"), p);
    return 1;
}

std::optional<DadosRpsNL> LeDadosRpsNL(db::Database& db, const QString& nota)
{
    // Both tables have a Numero, so the client's columns carry the aliases CLNumero and CLCodigo.
    // The inner join also means that an invoice whose client row is gone yields nullopt, like an
    // unknown invoice. %1 becomes the dialect's expression for the current time.
    db::Query q = db.select(
        QStringLiteral("SELECT NF.Numero, NF.rps_tipo, NF.Data, NF.rps_natureza_operacao, NF.rps_optante_simples, "
                       "NF.rps_incentivador_cultural, NF.Desconto, NF.Processo_Suspensao, NF.OBS, NF.UsaPRConta, "
                       "NF.CPFRespPRConta, NF.NomeRespPRConta, NF.EmailRespPRConta, NF.Fone1RespPRConta, NF.EnderecoPRConta, "
                       "NF.NumeroPRConta, NF.ComplementoPRConta, NF.BairroPRConta, NF.UFPRConta, NF.CEPPRConta, "
                       "CL.Codigo AS CLCodigo, CL.Ing, CL.InscricaoM, CL.Razao, CL.eMail_nfse, CL.Fone1, CL.Endereco, "
                       "CL.Numero AS CLNumero, CL.Complemento, CL.Bairro, CL.codigo_municipio, CL.UF, CL.Cep, %1 AS Agora "
                       "FROM Rirod_NotaF NF JOIN Rirod_CliFor CL ON CL.Codigo = NF.Cliente WHERE NF.Numero = :n")
            .arg(db.dialect().now()),
        notaNL(nota));
    if (!q.next()) return std::nullopt;
    const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)); };
    // The default replaces NULL only, a stored 0 stays: rps_tipo NULL gives 1, rps_tipo 0 gives 0.
    const auto inteiro = [&q](const char* c, int vazio) {
        const QVariant v = q.value(QString::fromLatin1(c));
        return v.isNull() || !v.isValid() ? vazio : v.toInt();
    };
    DadosRpsNL d;
    d.nota = t("Numero").trimmed();
    d.tipo = inteiro("rps_tipo", 1);
    d.dataEmissao = q.dateTime(QStringLiteral("Agora"));
    d.dataCompetencia = q.dateTime(QStringLiteral("Data"));
    d.naturezaOperacao = inteiro("rps_natureza_operacao", 1);
    d.optanteSimples = inteiro("rps_optante_simples", 2);
    d.incentivadorCultural = inteiro("rps_incentivador_cultural", 2);
    d.descontoCondicionado = q.money(QStringLiteral("Desconto"));
    d.processoSuspensao = t("Processo_Suspensao").trimmed();
    d.observacao = t("OBS");
    d.cnpjCpfCliente = t("CLCodigo").trimmed();
    d.codigoMunicipioIncidencia = d.naturezaOperacao == 2 ? t("codigo_municipio").trimmed() : QStringLiteral("-0000");
    const bool responsavel = inteiro("UsaPRConta", 0) == 1;
    const bool exterior = inteiro("Ing", 0) == 1;
    // With UsaPRConta = 1 the person responsible for the account takes the client's place as the
    // customer of the RPS. This branch leaves tInscricaoMunicipal and codigoMunicipio empty, while
    // cnpjCpfCliente still holds the client's code.
    if (responsavel) {
        d.tCpfCnpj = exterior ? QString() : t("CPFRespPRConta");
        d.razaoSocial = t("NomeRespPRConta");
        d.email = t("EmailRespPRConta");
        d.fone = t("Fone1RespPRConta");
        d.endereco = t("EnderecoPRConta");
        // Only NULL turns into "0"; a stored empty text stays empty.
        d.numero = q.isNull(QStringLiteral("NumeroPRConta")) ? QStringLiteral("0") : t("NumeroPRConta").trimmed();
        d.complemento = t("ComplementoPRConta");
        d.bairro = t("BairroPRConta");
        d.uf = t("UFPRConta");
        d.cep = t("CEPPRConta");
    } else {
        // The client's code serves as its CPF or CNPJ. A client with Ing = 1 goes without a
        // document number in both branches.
        d.tCpfCnpj = exterior ? QString() : d.cnpjCpfCliente;
        d.tInscricaoMunicipal = t("InscricaoM");
        d.razaoSocial = t("Razao");
        d.email = t("eMail_nfse");
        d.fone = t("Fone1");
        d.endereco = t("Endereco");
        d.numero = q.isNull(QStringLiteral("CLNumero")) ? QStringLiteral("0") : t("CLNumero").trimmed();
        d.complemento = t("Complemento");
        d.bairro = t("Bairro");
        d.codigoMunicipio = t("codigo_municipio").trimmed();
        d.uf = t("UF");
        d.cep = t("Cep");
    }

    // The item sums and descriptions, added as the batch screen adds them.
    QList<NotaLoteRps> somas(1);
    // The list has one entry, which needs its number before the call; the totals are then read
    // back from that same entry.
    somas.front().numero = nota;
    SomaItensNotasLote(db, {nota}, somas);
    const NotaLoteRps& soma = somas.front();
    d.valorServicos = soma.valorServicos;
    d.valorPis = soma.valorPis;
    d.valorCofins = soma.valorCofins;
    d.valorInss = soma.valorInss;
    d.valorIr = soma.valorIr;
    d.valorCsll = soma.valorCsll;
    // The sign and size do not matter: a withheld total of 0.01 is enough to mark the ISS as
    // withheld.
    d.issRetido = !soma.valorIssRetido.isZero();
    d.aliquota = soma.maiorAliquota;
    d.descricaoItens = soma.descricaoItens;
    // valorDeducoes, outrasRetencoes and descontoIncondicionado are not filled here and keep their
    // initial values.
    return d;
}

void GravaAmbienteNL(db::Database& db, const QString& nota, bool homologacao)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Homologacao = :h WHERE Numero = :n"),
            {{QStringLiteral("h"), homologacao ? 1 : 0}, {kNotaNL, nota}});
}

void InsereListaServicoNL(db::Database& db, const QString& codigo)
{
    // The test and the insert are one statement, so calling it again with the same code adds
    // nothing, and an existing description is left as it is.
    db.exec(QStringLiteral("INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico) SELECT :c, 'Advocacia' "
                           "WHERE NOT EXISTS (SELECT 1 FROM rirod_lista_servico WHERE codigo_servico = :c)"),
            {{QStringLiteral("c"), codigo}});
}

bool GravaRpsNotaNL(db::Database& db, const QString& nota, const QString& rps, const QString& lote, const QString& servico,
                    const QString& cnae)
{
    // The names are easy to swap: rps_NumRPS takes the RPS number and rps_numero the batch number.
    // Service and CNAE are cut to 10 and 15 characters, the two numbers are bound whole.
    return db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = :r, rps_numero = :l, rps_SerieRPS = 'A', "
                                  "rps_lista_servico = :s, rps_CNAE = :c WHERE Numero = :n"),
                   {{QStringLiteral("r"), rps},
                    {QStringLiteral("l"), lote},
                    {QStringLiteral("s"), servico.left(10)},
                    {QStringLiteral("c"), cnae.left(15)},
                    {kNotaNL, nota}}) > 0;
}

void GravaRetornoNotaNL(db::Database& db, const QString& nota, const QString& codigo, const QString& mensagem, bool zeraStatus)
{
    // %1 sits directly after :m, so the text becomes ":m, Status = 0 WHERE" with zeraStatus and
    // ":m WHERE" without it, which leaves Status untouched.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET codigo_retorno_nfse = :c, mensagem_retorno_nfse = :m%1 WHERE Numero = :n")
                .arg(zeraStatus ? QStringLiteral(", Status = 0") : QString()),
            {{QStringLiteral("c"), codigo.left(10)}, {QStringLiteral("m"), mensagem.left(200)}, {kNotaNL, nota}});
}

void GravaProtocoloNotaNL(db::Database& db, const QString& nota, const QString& lote, const QString& protocolo)
{
    // The check must come before the UPDATE, as its exception is what keeps the row unchanged.
    // These values are not cut, because a shortened protocol would be a different protocol.
    invoices::ConfereColunasNFSe({{QStringLiteral("o número do lote"), lote, invoices::kColunaLoteNFSe},
                                  {QStringLiteral("o protocolo"), protocolo, invoices::kColunaProtocoloNFSe}});
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_status = 1, rps_numero = :l, protocolo_numero = :p WHERE Numero = :n"),
            {{QStringLiteral("l"), lote}, {QStringLiteral("p"), protocolo}, {kNotaNL, nota}});
}

bool GravaNFSeNotaNL(db::Database& db, const QString& nota, const NFSeGravadaNL& n)
{
    invoices::ConfereColunasNFSe({{QStringLiteral("o número da NFS-e"), n.numero, invoices::kColunaNumeroNFSe},
                                  {QStringLiteral("o código de verificação"), n.codigoVerificacao,
                                   invoices::kColunaCodigoVerificacaoNFSe},
                                  {QStringLiteral("o protocolo"), n.protocolo, invoices::kColunaProtocoloNFSe}});
    db::Params p{{QStringLiteral("f"), n.numero},
                 {QStringLiteral("v"), n.codigoVerificacao},
                 {QStringLiteral("e"), n.dataEmissao},
                 {QStringLiteral("c"), n.dataCompetencia},
                 {kNotaNL, nota}};
    QString protocolo;
    // The assignment and its value are added together, so the markers in the text and the bound
    // values agree. With an empty protocol the column is not mentioned, and one stored earlier by
    // GravaProtocoloNotaNL survives.
    if (!n.protocolo.isEmpty()) {
        protocolo = QStringLiteral(", protocolo_numero = :p");
        p.insert(QStringLiteral("p"), n.protocolo);
    }
    return db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :v, rps_DataEmissao = :e, "
                                  "rps_DataCompetencia = :c, rps_Status = 1, Status = 1%1 WHERE Numero = :n")
                       .arg(protocolo),
                   p) > 0;
}

void CancelaNotaNL(db::Database& db, const QString& nota)
{
    // Only Status changes; the NFS-e number, code and protocol stay on the invoice.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 3 WHERE Numero = :n"), notaNL(nota));
}

RpsNotaNL LeRpsNotaNL(db::Database& db, const QString& nota)
{
    db::Query q = db.select(QStringLiteral("SELECT rps_NumRPS, Numero_NFSE FROM Rirod_NotaF WHERE Numero = :n"), notaNL(nota));
    // An unknown invoice gives two empty texts, the same result as an invoice with neither number
    // yet.
    if (!q.next()) return {};
    return {q.text(QStringLiteral("rps_NumRPS")).trimmed(), q.text(QStringLiteral("Numero_NFSE")).trimmed()};
}

} // namespace lavrix::nfse_transmission
