#include "invoices/data/envionfse.h"

#include "core/routines/texto.h"
#include "invoices/data/registronotaf.h"

namespace lavrix::invoices {

namespace {

const QString kUn = QStringLiteral("u");

// A counter column as a whole number: empty (or NULL) gives vazio, a text
// that is not a number gives 0.
QString numeroDoContador(const QString& coluna, int vazio)
{
    return QStringLiteral("(CASE WHEN COALESCE(TRIM(%1), '') = '' THEN %2 "
                          "WHEN SoNumeros(TRIM(%1)) = TRIM(%1) AND LENGTH(TRIM(%1)) < 19 THEN CAST(TRIM(%1) AS BIGINT) "
                          "ELSE 0 END)")
        .arg(coluna)
        .arg(vazio);
}

// Runs sql with the condition on the listed notes (":cond…") and params.
void execNotas(db::Database& db, const QString& sql, const QStringList& notas, db::Params params = {})
{
    const db::SqlCondition c = CondicaoNotas(QStringLiteral("Numero"), notas);
    const db::Params p = c.params();
    for (auto it = p.begin(); it != p.end(); ++it) params.insert(it.key(), it.value());
    db.exec(sql + c.andClause(), params);
}

} // namespace

std::optional<qint64> ProximoLoteUnidadeNFSe(db::Database& db, const QString& unidade)
{
    const QVariant v = db.scalar(QStringLiteral("UPDATE Rirod_Unidade SET nfse_ult_lote = CAST(%1 + 1 AS VARCHAR(50)) "
                                                "WHERE Codigo = :u RETURNING nfse_ult_lote")
                                     .arg(numeroDoContador(QStringLiteral("nfse_ult_lote"), 0)),
                                 {{kUn, unidade}});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString().trimmed().toLongLong();
}

std::optional<ContadorRpsNFSe> ProximoRpsUnidadeNFSe(db::Database& db, const QString& unidade)
{
    db::Query q = db.query(QStringLiteral("UPDATE Rirod_Unidade SET nfse_ult_rps = CAST(%1 + 1 AS VARCHAR(50)) "
                                          "WHERE Codigo = :u RETURNING nfse_ult_rps, codigo_municipio")
                               .arg(numeroDoContador(QStringLiteral("nfse_ult_rps"), 1)),
                           {{kUn, unidade}});
    q.exec();
    if (!q.next()) return std::nullopt;
    return ContadorRpsNFSe{q.text(QStringLiteral("nfse_ult_rps")).trimmed().toLongLong(),
                           core::ApenasNumeros(q.text(QStringLiteral("codigo_municipio")))};
}

void GravaLoteNotaFiscal(db::Database& db, const QStringList& notas, const QString& lote)
{
    execNotas(db, QStringLiteral("UPDATE Rirod_NotaF SET rps_numero = :lote WHERE 1 = 1"), notas, {{QStringLiteral("lote"), lote}});
}

void GravaNumeroRPS(db::Database& db, const QString& nota, const QString& rps)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = :r WHERE Numero = :n"),
            {{QStringLiteral("r"), rps}, {QStringLiteral("n"), nota}});
}

qint64 RegistraLoteNFSe(db::Database& db, const RegistroLoteNFSe& r)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_Unidade SET nfse_lote_em_envio = %1 WHERE Codigo = :u").arg(db.dialect().now()),
            {{kUn, r.unidade}});
    GravaLoteNotaFiscal(db, r.notas, r.numeroLote);
    const qint64 codigo =
        db.scalar(QStringLiteral("INSERT INTO Rirod_NFSe_Lote (numero_lote, data_envio, codigo_situacao_lote, codigo_prefeitura, "
                                 "cnpj, inscricao, ambiente) VALUES (:n, %1, 1, :p, :c, :i, :a) RETURNING codigo")
                      .arg(db.dialect().now()),
                  {{QStringLiteral("n"), r.numeroLote},
                   {QStringLiteral("p"), r.prefeitura},
                   {QStringLiteral("c"), core::ApenasNumeros(r.cnpj)},
                   {QStringLiteral("i"), core::ApenasAlfanumericos(r.inscricao)},
                   {QStringLiteral("a"), r.homologacao ? 2 : 1}})
            .toLongLong();
    for (const QString& nota : r.notas)
        db.exec(QStringLiteral("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota, lote_erro) VALUES (:l, :n, 0)"),
                {{QStringLiteral("l"), codigo}, {QStringLiteral("n"), nota}});
    execNotas(db, QStringLiteral("UPDATE Rirod_NotaF SET rps_Homologacao = :h, rps_SerieRPS = :s WHERE 1 = 1"), r.notas,
              {{QStringLiteral("h"), r.homologacao ? 1 : 0}, {QStringLiteral("s"), r.serie}});
    t.commit();
    return codigo;
}

QVariant MarcadorEnvioNFSe(db::Database& db, const QString& unidade)
{
    return db.scalar(QStringLiteral("SELECT nfse_lote_em_envio FROM Rirod_Unidade WHERE Codigo = :u"), {{kUn, unidade}});
}

void GravaProtocoloLoteNFSe(db::Database& db, qint64 codigoLote, const QString& unidade, const QStringList& notas,
                            const QString& protocolo, bool prodamLoteRetornado, const QList<RetornoRpsNFSe>& retornos)
{
    db::Transaction t(db);
    const db::Params pp{{QStringLiteral("p"), protocolo}};
    execNotas(db,
              prodamLoteRetornado ? QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1, protocolo_numero = :p, rps_numero = :p "
                                                   "WHERE 1 = 1")
                                  : QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1, protocolo_numero = :p WHERE 1 = 1"),
              notas, pp);
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET num_protocolo = :p, data_resposta = %1, %2 WHERE codigo = :l")
                .arg(db.dialect().now(),
                     prodamLoteRetornado ? QStringLiteral("numero_lote = :p, codigo_situacao_lote = 4")
                                         : QStringLiteral("codigo_situacao_lote = 1")),
            {{QStringLiteral("p"), protocolo}, {QStringLiteral("l"), codigoLote}});
    for (const RetornoRpsNFSe& r : retornos) {
        db::Params p{{QStringLiteral("p"), protocolo},
                     {QStringLiteral("r"), r.numeroRps},
                     {kUn, unidade},
                     {QStringLiteral("m"), r.mensagem.left(200)}};
        if (!r.numeroNfse.isEmpty()) {
            p.insert(QStringLiteral("f"), r.numeroNfse);
            p.insert(QStringLiteral("c"), r.codigoVerificacao);
        }
        db.exec(r.numeroNfse.isEmpty()
                    ? QStringLiteral("UPDATE Rirod_NotaF SET mensagem_retorno_nfse = :m "
                                     "WHERE protocolo_numero = :p AND rps_NumRPS = :r AND Unidade = :u")
                    : QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :c, mensagem_retorno_nfse = :m "
                                     "WHERE protocolo_numero = :p AND rps_NumRPS = :r AND Unidade = :u"),
                p);
    }
    t.commit();
}

void MarcaNotasEnviadasNFSe(db::Database& db, const QStringList& notas)
{
    execNotas(db, QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1 WHERE 1 = 1"), notas);
}

void GravaFalhaLoteNFSe(db::Database& db, qint64 codigoLote, const QStringList& notas, bool enviado, const QString& erro,
                        int situacao)
{
    db::Transaction t(db);
    if (enviado) MarcaNotasEnviadasNFSe(db, notas);
    execNotas(db,
              QStringLiteral("UPDATE Rirod_NotaF SET Erro_Conexao = 1, mensagem_retorno_nfse = :m "
                             "WHERE rps_Enviada = 1 AND COALESCE(protocolo_numero, '') = ''"),
              notas, {{QStringLiteral("m"), erro.left(200)}});
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET mensagem = :m, data_resposta = %1, codigo_situacao_lote = :s "
                           "WHERE codigo = :l")
                .arg(db.dialect().now()),
            {{QStringLiteral("m"), erro.left(999)}, {QStringLiteral("s"), situacao}, {QStringLiteral("l"), codigoLote}});
    t.commit();
}

void MarcaLoteSemAssinaturaNFSe(db::Database& db, qint64 codigoLote)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = NULL WHERE codigo = :l"),
            {{QStringLiteral("l"), codigoLote}});
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote_NF SET lote_erro = 1 WHERE codigo_nfse_lote = :l"),
            {{QStringLiteral("l"), codigoLote}});
    t.commit();
}

void LimpaMarcadorEnvioNFSe(db::Database& db, const QString& unidade)
{
    db.exec(QStringLiteral("UPDATE Rirod_Unidade SET nfse_lote_em_envio = NULL WHERE Codigo = :u"), {{kUn, unidade}});
}

void EncerraEnvioLoteNFSe(db::Database& db, const QString& unidade, const QStringList& notas, bool limpaRps)
{
    db::Transaction t(db);
    LimpaMarcadorEnvioNFSe(db, unidade);
    ReparaErroConexaoNFSe(db);
    if (limpaRps) execNotas(db, QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = NULL WHERE 1 = 1"), notas);
    t.commit();
}

void ReparaErroConexaoNFSe(db::Database& db)
{
    // Each over its partial index of the sent invoices whose mark is wrong
    // (IX_Rirod_NotaF_SemProtocoloSemErro, _ComProtocoloComErro): only those are read and changed.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Erro_Conexao = 1 WHERE rps_Enviada = 1 AND "
                           "COALESCE(protocolo_numero, '') = '' AND Erro_Conexao <> 1"));
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Erro_Conexao = 0 WHERE rps_Enviada = 1 AND "
                           "COALESCE(protocolo_numero, '') <> '' AND Erro_Conexao <> 0"));
}

QList<NotaCancelamentoNFSe> LeNotasCancelamentoNFSe(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition c = CondicaoNotas(QStringLiteral("N.Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT N.Numero, N.rps_NumRPS, N.rps_SerieRPS, N.Numero_NFSE, N.rps_CodVerificacao, "
                                           "N.protocolo_numero, N.Status, N.rps_Homologacao, U.Codigo, U.Descricao, U.CNPJ, "
                                           "U.inscricaom, U.codigo_municipio FROM Rirod_NotaF N "
                                           "JOIN Rirod_Unidade U ON U.Codigo = N.Unidade WHERE 1 = 1") +
                                c.andClause() + QStringLiteral(" ORDER BY U.Codigo, N.Numero"),
                            c.params());
    QList<NotaCancelamentoNFSe> r;
    while (q.next()) {
        NotaCancelamentoNFSe n;
        n.numero = q.text(QStringLiteral("Numero")).trimmed();
        n.numRps = q.text(QStringLiteral("rps_NumRPS")).trimmed();
        n.serieRps = q.text(QStringLiteral("rps_SerieRPS")).trimmed();
        n.numeroNfse = q.text(QStringLiteral("Numero_NFSE")).trimmed();
        n.codVerificacao = q.text(QStringLiteral("rps_CodVerificacao")).trimmed();
        n.protocolo = q.text(QStringLiteral("protocolo_numero")).trimmed();
        n.status = q.toInt(QStringLiteral("Status"));
        n.homologacao = q.toInt(QStringLiteral("rps_Homologacao")) != 0;
        n.unidade = q.text(QStringLiteral("Codigo")).trimmed();
        n.unidadeDescricao = q.text(QStringLiteral("Descricao")).trimmed();
        n.unidadeCnpj = core::ApenasNumeros(q.text(QStringLiteral("CNPJ")));
        n.unidadeInscricao = core::ApenasAlfanumericos(q.text(QStringLiteral("inscricaom")));
        n.unidadeMunicipio = core::ApenasNumeros(q.text(QStringLiteral("codigo_municipio")));
        r << n;
    }
    return r;
}

QList<int> BoletosAbertosNotaNFSe(db::Database& db, const QString& nota)
{
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT B.codigo_boleto FROM Rirod_Boleto B "
                                           "JOIN Rirod_Boleto_Assoc A ON A.codigo_boleto = B.codigo_boleto "
                                           "WHERE A.codigo_nf = :n AND COALESCE(B.situacao, 0) <> 2 ORDER BY B.codigo_boleto"),
                            {{QStringLiteral("n"), nota}});
    QList<int> r;
    while (q.next()) r << q.toInt(QStringLiteral("codigo_boleto"));
    return r;
}

void GravaCancelamentoNFSe(db::Database& db, const QString& nota, const QString& usuario, const QString& codigo,
                           const QString& motivo)
{
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE NumNf = :n"), {{QStringLiteral("n"), nota}});
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 3, rps_status = 2, data_cancelamento = %1, usuario_cancelamento = :u, "
                           "codigo_cancelamento = :c, motivo_cancelamento = :m WHERE Numero = :n")
                .arg(db.dialect().now()),
            {{QStringLiteral("n"), nota},
             {kUn, usuario},
             {QStringLiteral("c"), codigo},
             {QStringLiteral("m"), motivo.left(200)}});
}

void GravaRecusaCancelamentoNFSe(db::Database& db, const QString& nota, const QString& mensagens)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET mensagem_retorno_nfse = :m WHERE Numero = :n"),
            {{QStringLiteral("m"), mensagens.left(200)}, {QStringLiteral("n"), nota}});
}

} // namespace lavrix::invoices
