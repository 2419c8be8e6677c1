/*
 * Adds to the folder record the fields that are worked out from a row instead of being stored.
 * define only registers the functions; the record set calls them later with the row to compute.
 * The corrected amounts go through valorCorrigido and the coded columns through descricao, and
 * both reach the database through the record pointer that define keeps. descricao also fills a
 * cache that lasts until esqueceDescricoes. An exception while a name, a correction or a
 * description is being read ends as an empty value.
 */
#include "folders/record/camposderivadospasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/services/correcaomonetaria.h"
#include "folders/data/consultaregistropasta.h"
#include "folders/record/apoioregistropasta.h"
#include "folders/rules/textospasta.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"

#include <optional>

namespace lavrix::folders {

using ::lavrix::text::texto;
using db::ColumnType;

void CamposDerivadosPasta::define(db::RecordSet& rs)
{
    // Set before the fields are registered, since valorCorrigido and descricao use it without a
    // null check. The functions that capture this run after define returns, so the object must
    // stay alive at the same address while the record computes fields.
    m_registro = &rs;
    rs.addCalculatedField(QStringLiteral("OutraParte_ext"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(texto(r.value(QStringLiteral("OutraParte"))).left(255));
    }).setSize(60);
    // The memo is cut before it is put on one line, so the 255 characters are counted on the raw
    // text, line breaks included. Observacao_Calc puts the whole memo on one line with no cut.
    rs.addCalculatedField(QStringLiteral("OutraParte_Calc"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(textoEmUmaLinha(texto(r.value(QStringLiteral("OutraParte"))).left(255)));
    }).setSize(255);
    rs.addCalculatedField(QStringLiteral("Observacao_Calc"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(textoEmUmaLinha(texto(r.value(QStringLiteral("Obs")))));
    }).setSize(255);
    rs.addCalculatedField(QStringLiteral("Cliente_Calc"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        try {
            // The installation decides which name column is read. If the displayed name comes out
            // blank, the name is looked up by the client code; when that code is empty too, the
            // blank name stands.
            const bool peloNome = apoio::diferenca(DiferencaPasta::PastaClientePeloNome);
            QString nome = nomeClienteExibido(
                texto(r.value(peloNome ? QStringLiteral("cliente_nome") : QStringLiteral("Cliente_ext"))),
                r.value(QStringLiteral("Litis")).toBool());
            if (nome.trimmed().isEmpty()) {
                const QString cliente = texto(r.value(QStringLiteral("Cliente")));
                if (!cliente.isEmpty()) nome = core::BuscaDescricao(cliente, 1);
            }
            return nome;
        } catch (const std::exception&) {
            return {};
        }
    }).setSize(150);
    rs.addCalculatedField(QStringLiteral("NumPrc_ATu"), ColumnType::Text,
                          [](const db::RecordView& r) { return r.value(QStringLiteral("NumPrc1")); })
        .setSize(50);
    // Reads the workstation's clock at each evaluation, so the same row can give another text
    // later without any change to its data.
    rs.addCalculatedField(QStringLiteral("tempo_workflow"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return tempoWorkflow(r.value(QStringLiteral("PA_Work_datalimite")).toDateTime(),
                             r.value(QStringLiteral("data_saida")).toDateTime(), QDateTime::currentDateTime());
    }).setSize(20);
    rs.addCalculatedField(QStringLiteral("Polo_Ext"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return poloPorExtenso(r.value(QStringLiteral("polo")));
    }).setSize(15);
    // The three corrected amounts differ only in their columns: the reference date comes first,
    // then the amount. They share the index in Moeda_Correcao.
    rs.addCalculatedField(QStringLiteral("ValorCausaCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_RefValor", "ValorCausa");
    });
    rs.addCalculatedField(QStringLiteral("ValorProvavelCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_CalcPrevisto", "ValorPCausa");
    });
    rs.addCalculatedField(QStringLiteral("ValorArbitradoCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_CalcArbitrado", "ValorCond");
    });
    // The function receives the value of the key column named before it, here PA_Workflowstatus,
    // and descricao turns that code into its text.
    rs.addLookupField(QStringLiteral("PA_Workflowstatus_Ext"), ColumnType::Text, QStringLiteral("PA_Workflowstatus"),
                      [this](const QVariant& v) {
                          return descricao(QStringLiteral("Rirod_Pastas_workflow"), QStringLiteral("PW_ID"),
                                           QStringLiteral("PW_Descricao"), v);
                      })
        .setDisplayLabel(QStringLiteral("Workflows - Status"));
    rs.addLookupField(QStringLiteral("PrioridadeProc_Ext"), ColumnType::Text, QStringLiteral("Id_PrioridadeProc"),
                      [this](const QVariant& v) {
                          return descricao(QStringLiteral("Rirod_PrioridadeProc"), QStringLiteral("Id"),
                                           QStringLiteral("Descricao"), v);
                      })
        .setDisplayLabel(QStringLiteral("Nível de Prioridade do Processo"));
    rs.addLookupField(QStringLiteral("Hierarquia_Ext"), ColumnType::Text, QStringLiteral("Id_Hierarquia"),
                      [this](const QVariant& v) {
                          return descricao(QStringLiteral("Rirod_Hierarquia"), QStringLiteral("Id"),
                                           QStringLiteral("Descricao"), v);
                      })
        .setDisplayLabel(QStringLiteral("Hierarquia"));
}

// Corrects an amount from its reference date by the folder's index. A null amount stays empty,
// while one that lacks what the correction needs comes back unchanged: 1000.00 with a blank
// Moeda_Correcao gives 1000.00, not an empty field.
QVariant CamposDerivadosPasta::valorCorrigido(const db::RecordView& r, const char* data, const char* valor) const
{
    const QVariant v = r.value(QString::fromLatin1(valor));
    if (!v.isValid() || v.isNull()) return {};
    const QDate de = r.value(QString::fromLatin1(data)).toDate();
    const QString indice = texto(r.value(QStringLiteral("Moeda_Correcao"))).trimmed();
    const Currency quantia = Currency::fromVariant(v);
    // A missing date or index, or a zero amount, is the amount itself.
    if (!de.isValid() || indice.isEmpty() || quantia.isZero()) return QVariant::fromValue(quantia);
    try {
        // Today is the end date unless CorrecaoAutomatica is on; only then is the database asked
        // about the index.
        QDate ate = QDate::currentDate();
        if (core::datamGer().LeParametroLogico(QStringLiteral("CorrecaoAutomatica"))) {
            // Up to the index's latest value; in the linked-folders search an
            // index corrected by period 3 runs up to the folder's exit date.
            db::Database db = m_registro->database();
            const QDate ultima = dados::ultimaDataIndice(db, indice);
            const int periodo = dados::periodoCorrecaoIndice(db, indice);
            // Tested before the latest index value, so in the linked-folders search a period 3
            // index is corrected up to the exit date, or today without one, even when ultima is
            // invalid. Elsewhere the same index stops at ultima.
            if (m_relacionamento && periodo == 3) {
                const QDate saida = r.value(QStringLiteral("Dt_Saida")).toDate();
                ate = saida.isValid() ? saida : QDate::currentDate();
            } else if (ultima.isValid()) {
                ate = ultima;
            } else {
                return QVariant::fromValue(quantia); // no value of the index yet
            }
        }
        // No result from the correction shows as an empty field, which keeps it apart from an
        // amount returned uncorrected.
        const std::optional<Currency> c = core::CorrigeValorMoeda(de, ate, indice, quantia);
        return c ? QVariant::fromValue(*c) : QVariant();
    } catch (const std::exception&) {
        return {};
    }
}

// Reads the text of a code once and then answers from m_descricoes. The cache key is the table and
// the value only, such as Rirod_Hierarquia|3, so a table must be asked with the same chave and
// coluna each time; a second description column of one table would get the first one's text.
QVariant CamposDerivadosPasta::descricao(const QString& tabela, const QString& chave, const QString& coluna,
                                         const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    const QString k = tabela + QLatin1Char('|') + valor.toString();
    const auto it = m_descricoes.constFind(k);
    if (it != m_descricoes.constEnd()) return *it;
    QVariant r;
    try {
        db::Database db = m_registro->database();
        r = dados::descricaoRegistro(db, tabela, chave, coluna, valor);
    } catch (const std::exception&) {
    }
    // An empty result is stored as well, so a missing code or a failed read is not tried again
    // until esqueceDescricoes.
    m_descricoes.insert(k, r);
    return r;
}

} // namespace lavrix::folders
