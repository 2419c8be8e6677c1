/*
 * Records on Rirod_NotaF the stages of an NFS-e batch, from its link to the invoices through
 * sending and numbering to cancellation. Rows are reached in three ways: by a list of invoice
 * numbers through one shared helper, by RPS number, or by batch number. The batch route finds only
 * invoices whose rps_numero was filled beforehand, which the linking step does. No function here
 * opens a transaction or reports how many rows changed, so a caller that needs several steps to
 * hold together has to arrange that itself.
 */
#include "nfse_transmission/data/retornonfsebh.h"

#include "invoices/data/registronotaf.h"
#include "invoices/nfse/limitesrespostanfse.h"

namespace lavrix::nfse_transmission {

namespace retornonfsebhdetail {

// UPDATE Rirod_NotaF SET <set> WHERE <the listed invoices>.
void atualizaNotas(db::Database& db, const QString& set, const QStringList& notas, db::Params p)
{
    // The text in set goes straight into the SQL, so it must be fixed column assignments with the
    // values passed in p. The "nt" prefix has to be the same for the params and the text, and it
    // keeps the list's placeholders apart from those named in set.
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    p.insert(lista.params(QStringLiteral("nt")));
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET ") + set + QStringLiteral(" WHERE ") + lista.text(QStringLiteral("nt")), p);
}

} // namespace retornonfsebhdetail

void VinculaNotasLote(db::Database& db, const QStringList& notas, qint64 numeroLote, bool homologacao)
{
    // The batch number is written as text, 42 as "42". GravaMensagemRetorno converts it the same
    // way, and its match on rps_numero depends on that.
    retornonfsebhdetail::atualizaNotas(db, QStringLiteral("rps_numero = :lote, rps_Homologacao = :homologacao"), notas,
                                       {{QStringLiteral("lote"), QString::number(numeroLote)},
                                        {QStringLiteral("homologacao"), homologacao ? 1 : 0}});
}

void MarcaNotasEnviadas(db::Database& db, const QStringList& notas)
{
    retornonfsebhdetail::atualizaNotas(db, QStringLiteral("rps_Enviada = 1"), notas, {});
}

void DesmarcaNotasEnviadas(db::Database& db, const QStringList& notas)
{
    // Only the sent flag goes back; the batch number and the environment set when linking stay on
    // the invoices.
    retornonfsebhdetail::atualizaNotas(db, QStringLiteral("rps_Enviada = 0"), notas, {});
}

void GravaAmbienteNotas(db::Database& db, const QStringList& notas, bool homologacao)
{
    // Production also puts Status at 1, while homologation leaves Status as it was.
    retornonfsebhdetail::atualizaNotas(db, homologacao ? QStringLiteral("rps_Homologacao = 1")
                                                       : QStringLiteral("Status = 1, rps_Homologacao = 0"),
                                       notas, {});
}

void GravaNFSeDoRps(db::Database& db, const NFSeDoRps& n)
{
    // This check comes before the UPDATE and pairs each value with its label and its column. Keep
    // these entries in step with the columns written below.
    invoices::ConfereColunasNFSe({{QStringLiteral("o número da NFS-e"), n.numeroNfse, invoices::kColunaNumeroNFSe},
                                  {QStringLiteral("o código de verificação"), n.codigoVerificacao,
                                   invoices::kColunaCodigoVerificacaoNFSe}});
    // The match is on rps_NumRPS alone, so that number must already be on the invoice. Each
    // invoice carrying it receives the same values, replacing earlier ones.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :numero, rps_CodVerificacao = :codigo, "
                           "rps_DataEmissao = :emissao, rps_DataCompetencia = :competencia, rps_status = :status, "
                           "rps_Homologacao = :homologacao WHERE rps_NumRPS = :rps"),
            {{QStringLiteral("numero"), n.numeroNfse},
             {QStringLiteral("codigo"), n.codigoVerificacao},
             {QStringLiteral("emissao"), n.dataEmissao},
             {QStringLiteral("competencia"), n.dataCompetencia},
             {QStringLiteral("status"), n.status},
             {QStringLiteral("homologacao"), n.homologacao ? 1 : 0},
             {QStringLiteral("rps"), n.numeroRps}});
}

void GravaCancelamentoNotas(db::Database& db, const QStringList& notas, const CancelamentoNotas& c)
{
    // Status is fixed at 3 here, whereas rps_status takes the text handed over in c. The listed
    // invoices all get the same moment, user and code.
    retornonfsebhdetail::atualizaNotas(
        db,
        QStringLiteral("rps_status = :status, data_cancelamento = :momento, usuario_cancelamento = :usuario, "
                       "codigo_cancelamento = :codigo, Status = 3, rps_Homologacao = :homologacao"),
        notas,
        {{QStringLiteral("status"), c.status},
         {QStringLiteral("momento"), c.momento},
         {QStringLiteral("usuario"), c.usuario},
         {QStringLiteral("codigo"), c.codigo},
         {QStringLiteral("homologacao"), c.homologacao ? 1 : 0}});
}

void GravaMensagemRetorno(db::Database& db, qint64 numeroLote, const QString& mensagem)
{
    // The message goes to the whole batch and replaces the previous one.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET mensagem_retorno_nfse = :mensagem WHERE rps_numero = :lote"),
            {{QStringLiteral("mensagem"), mensagem}, {QStringLiteral("lote"), QString::number(numeroLote)}});
}

} // namespace lavrix::nfse_transmission
