#include "invoices/data/xmlnfse.h"

#include "core/audit/audit.h"
#include "invoices/data/registronotaf.h"
#include "platform/db/dialect.h"

#include <optional>
#include <stdexcept>

namespace lavrix::invoices {

namespace {

// One document row, stamped with the server's time.
void insereXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& usuario, const QString& xml)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, datahora, XML) "
                           "VALUES (:n, :f, :u, %1, :x)")
                .arg(db.dialect().now()),
            {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}, {QStringLiteral("u"), usuario}, {QStringLiteral("x"), xml}});
}

} // namespace

QString MunicipioNotaNFSe(db::Database& db, const QString& nota)
{
    db::Query q = db.select(QStringLiteral("SELECT codigo_municipio_IBGE, Cidade_NFSe FROM Rirod_NotaF WHERE Numero = :n"),
                            {{QStringLiteral("n"), nota}});
    if (!q.next()) return {};
    const QString ibge = q.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    return ibge.isEmpty() ? q.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
}


void GravaDocumentoNFSe(db::Database& db, const GravacaoXMLNFSe& g)
{
    std::optional<db::Transaction> t;
    if (!g.naUnidadeDoChamador || db.transactionDepth() == 0) t.emplace(db);
    db::Query nota = db.select(QStringLiteral("SELECT codigo_municipio_IBGE, Cidade_NFSe, rps_CodVerificacao, rps_DataEmissao, "
                                              "rps_numero, Retencoes, Valor_ISS, NFSe_Aliquota_ISS FROM Rirod_NotaF "
                                              "WHERE Numero = :n"),
                               {{QStringLiteral("n"), g.nota}});
    if (!nota.next()) throw std::runtime_error("a nota fiscal não foi encontrada.");
    const QString ibge = nota.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    const QString municipio = ibge.isEmpty() ? nota.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
    const bool temCodigo = !nota.text(QStringLiteral("rps_CodVerificacao")).trimmed().isEmpty();
    const bool temEmissao = !nota.text(QStringLiteral("rps_DataEmissao")).trimmed().isEmpty();
    const bool prodam = g.provedor.compare(QLatin1String("Prodam"), Qt::CaseInsensitive) == 0;
    const RetencoesNotaNFSe atuais{nota.money(QStringLiteral("Retencoes")), nota.money(QStringLiteral("Valor_ISS")),
                                   nota.toDouble(QStringLiteral("NFSe_Aliquota_ISS"))};
    QString rpsNumero = nota.text(QStringLiteral("rps_numero")).trimmed();

    const db::Params par{{QStringLiteral("n"), g.nota}, {QStringLiteral("f"), g.numeroNFSe}};
    db.exec(QStringLiteral("DELETE FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"), par);
    insereXMLNFSe(db, g.nota, g.numeroNFSe, g.usuario, QString::fromUtf8(AjustaXMLNFSe(g.xml, municipio, g.provedor)));

    const bool atualiza = prodam ? (temCodigo && !temEmissao) : !temCodigo;
    bool codigoAgora = temCodigo;
    if (atualiza) {
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :c, Status = 1, "
                               "rps_DataEmissao = :e, rps_DataCompetencia = :k WHERE Numero = :n"),
                {{QStringLiteral("n"), g.nota},
                 {QStringLiteral("f"), g.numeroNFSe},
                 {QStringLiteral("c"), g.codVerificacao},
                 {QStringLiteral("e"), g.dataEmissao},
                 {QStringLiteral("k"), g.competencia.trimmed().isEmpty() ? QStringLiteral("0") : g.competencia}});
        codigoAgora = !g.codVerificacao.trimmed().isEmpty();
    }

    // The note's current lot is processed once the note has its code.
    if (codigoAgora && !rpsNumero.isEmpty()) {
        db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = 2 WHERE codigo = "
                               "(SELECT MAX(LN.codigo_nfse_lote) FROM Rirod_NFSe_Lote_NF LN WHERE LN.numero_nota = :n) "
                               "AND (codigo_situacao_lote IS NULL OR codigo_situacao_lote <> 2)"),
                {{QStringLiteral("n"), g.nota}});
    }

    if (g.valores && CorrigeRetencoesNFSe(g.perfil)) {
        if (const std::optional<RetencoesNotaNFSe> novo = CorrecaoRetencoesNFSe(g.provedor, atuais, *g.valores)) {
            db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Retencoes = :r, Valor_ISS = :i, NFSe_Aliquota_ISS = :a "
                                   "WHERE Numero = :n"),
                    {{QStringLiteral("n"), g.nota},
                     {QStringLiteral("r"), novo->retencoes.toVariant()},
                     {QStringLiteral("i"), novo->valorIss.toVariant()},
                     {QStringLiteral("a"), novo->aliquota}});
            const auto audita = [&](const char* operacao, const QString& anterior, Currency valor) {
                core::GravaSegNaConexao(db, g.usuario, QStringLiteral("NFSe"), QString::fromLatin1(operacao), g.nota, anterior,
                                        {}, valor);
            };
            audita("AlterarRet", atuais.retencoes.toString(2), novo->retencoes);
            audita("AlterarISS", atuais.valorIss.toString(2), novo->valorIss);
            audita("AlterarAliq", QString::number(atuais.aliquota, 'f', 4), Currency::fromDouble(novo->aliquota));
        }
    }
    if (t) t->commit();
}

std::optional<XMLNFSeGuardado> LeXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe)
{
    db::Query q = db.select(QStringLiteral("SELECT X.codigo, X.XML, NF.codigo_municipio_IBGE, NF.Cidade_NFSe, NF.Unidade, "
                                           "NF.LinkPDFNotazz FROM Rirod_NFSe_XML X "
                                           "LEFT JOIN Rirod_NotaF NF ON NF.Numero = X.codigo_nfse "
                                           "WHERE X.codigo_nfse = :n AND X.numero_nfse = :f"),
                            {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}});
    if (!q.next()) return std::nullopt;
    XMLNFSeGuardado x;
    x.codigo = q.toLongLong(QStringLiteral("codigo"));
    x.xml = q.text(QStringLiteral("XML"));
    const QString ibge = q.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    x.municipio = ibge.isEmpty() ? q.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
    x.unidade = q.text(QStringLiteral("Unidade")).trimmed();
    x.linkPDFNotazz = q.text(QStringLiteral("LinkPDFNotazz")).trimmed();
    return x;
}

QString NotaDoXMLEmBrancoNFSe(db::Database& db, const QString& numeroNFSe)
{
    return db.scalar(QStringLiteral("SELECT MIN(codigo_nfse) FROM Rirod_NFSe_XML WHERE numero_nfse = :f "
                                    "AND COALESCE(TRIM(XML), '') = ''"),
                     {{QStringLiteral("f"), numeroNFSe}})
        .toString()
        .trimmed();
}

bool InsereXMLNFSeSeAusente(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml,
                            const QString& usuario)
{
    db::Transaction t(db);
    const db::Params par{{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}};
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"), par).toInt() > 0)
        return false;
    insereXMLNFSe(db, nota, numeroNFSe, usuario, xml);
    t.commit();
    return true;
}

namespace {

// One statement for one note or a list: the note, its unit and the
// situation of its lot (lot CNPJ and unit CNPJ compared as digits).
std::vector<NotaRecuperacaoNFSe> leNotasNFSe(db::Database& db, const db::SqlCondition& filtro)
{
    db::Query q = db.select(
        QStringLiteral("SELECT NF.Numero, NF.Numero_NFSE, NF.rps_NumRPS, NF.rps_SerieRPS, NF.rps_CodVerificacao, "
                       "NF.rps_DataEmissao, NF.LinkXMLNotazz, NF.Cidade_NFSe, NF.Unidade, NF.rps_numero, NF.rps_Homologacao, "
                       "U.CNPJ, U.inscricaom, U.codigo_municipio, U.Descricao, U.usar_rps_automatico, "
                       "(SELECT MAX(L.codigo_situacao_lote) FROM Rirod_NFSe_Lote L WHERE L.numero_lote = NF.rps_numero "
                       "   AND SoNumeros(L.cnpj) = SoNumeros(U.CNPJ)) AS SituacaoLote "
                       "FROM Rirod_NotaF NF LEFT JOIN Rirod_Unidade U ON U.Codigo = NF.Unidade WHERE ") +
            filtro.text(QStringLiteral("nr")) + QStringLiteral(" ORDER BY NF.Unidade, NF.Numero"),
        filtro.params(QStringLiteral("nr")));
    std::vector<NotaRecuperacaoNFSe> notas;
    while (q.next()) {
        NotaRecuperacaoNFSe r;
        const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)).trimmed(); };
        r.numero = t("Numero");
        r.numeroNFSe = t("Numero_NFSE");
        r.numRps = t("rps_NumRPS");
        r.serieRps = t("rps_SerieRPS");
        r.codVerificacao = t("rps_CodVerificacao");
        r.dataEmissao = t("rps_DataEmissao");
        r.linkXMLNotazz = t("LinkXMLNotazz");
        r.cidadeNFSe = t("Cidade_NFSe");
        r.unidade = t("Unidade");
        r.rpsNumero = t("rps_numero");
        r.homologacao = q.toInt(QStringLiteral("rps_Homologacao")) == 1;
        r.unidadeCnpj = t("CNPJ");
        r.unidadeInscricao = t("inscricaom");
        r.unidadeMunicipio = t("codigo_municipio");
        r.unidadeDescricao = t("Descricao");
        r.unidadeAutomatica = q.toInt(QStringLiteral("usar_rps_automatico")) == 1;
        r.situacaoLote = q.toInt(QStringLiteral("SituacaoLote"));
        notas.push_back(std::move(r));
    }
    return notas;
}

} // namespace

std::optional<NotaRecuperacaoNFSe> LeNotaRecuperacaoNFSe(db::Database& db, const QString& nota)
{
    std::vector<NotaRecuperacaoNFSe> v = leNotasNFSe(db, db::SqlCondition::equals(QStringLiteral("NF.Numero"), nota));
    if (v.empty()) return std::nullopt;
    return std::move(v.front());
}

std::vector<NotaRecuperacaoNFSe> LeNotasConsultaNFSe(db::Database& db, const QStringList& notas)
{
    if (notas.isEmpty()) return {};
    return leNotasNFSe(db, CondicaoNotas(QStringLiteral("NF.Numero"), notas));
}

void MarcaConsultaRpsSemNFSe(db::Database& db, const NotaRecuperacaoNFSe& n, const QString& mensagens, bool prodam,
                             bool rpsDesconhecido)
{
    db::Transaction t(db);
    const db::Params nota{{QStringLiteral("n"), n.numero}};
    if (!mensagens.isEmpty() && n.situacaoLote != 4) {
        db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote_NF SET lote_erro = 1 WHERE numero_nota = :n"), nota);
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET mensagem_retorno_nfse = :m, rps_status = 0%1 WHERE Numero = :n "
                               "AND (rps_CodVerificacao IS NULL OR rps_CodVerificacao = '')")
                    .arg(prodam ? QString() : QStringLiteral(", rps_numero = NULL")),
                {{QStringLiteral("n"), n.numero}, {QStringLiteral("m"), mensagens.left(200)}});
    }
    if (rpsDesconhecido && n.situacaoLote == 2) {
        db.exec(QStringLiteral("DELETE FROM Rirod_NFSe_Lote_NF WHERE numero_nota = :n"), nota);
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_numero = NULL, rps_Enviada = 0, mensagem_retorno_nfse = :m, "
                               "rps_status = 0 WHERE Numero = :n AND (rps_CodVerificacao IS NULL OR rps_CodVerificacao = '')"),
                {{QStringLiteral("n"), n.numero}, {QStringLiteral("m"), mensagens.left(200)}});
    }
    t.commit();
}

} // namespace lavrix::invoices
