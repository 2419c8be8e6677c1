/*
 * Prepares the lookup lists and defines the movement query whose computed columns depend on them.
 * Preparing gives the lists their database and statements; they are opened afterwards, with the
 * lawsuits reopened for each folder. The movement query takes its database from the lawyer list,
 * so preparation must come before its definition. Its field callbacks keep pointers to this object
 * and to the query, and both must stay at the same address while the columns are in use.
 */
#include "folders/movements/listasmovimentacao.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders/data/movimentacoespasta.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/movements/regrasmovimento.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

void ListasMovimentacao::prepara(db::Database db)
{
    const auto lista = [&](db::RecordSet& rs, const QString& sql) {
        rs.setDatabase(db);
        rs.setSql(sql);
        rs.setReadOnly(true);
    };
    lista(advogados, dados::listaAdvogadosMovimentacao());
    lista(codigos, dados::listaCodigosMovimentacao());
    lista(decisoes, dados::listaDecisoesMovimentacao());
    lista(moedas, dados::listaMoedasMovimentacao());
    lista(instancias, dados::listaInstanciasMovimentacao());
    // Gives the parameter an empty value until abreInstancias supplies a folder.
    instancias.setParam(s("pasta"), QString());
}

void ListasMovimentacao::abre()
{
    // A list that is already active is skipped, so a repeated call does not query it again.
    for (db::RecordSet* rs : {&advogados, &codigos, &decisoes, &moedas})
        if (!rs->isActive()) rs->open();
}

void ListasMovimentacao::abreInstancias(const QString& pasta)
{
    // Closed before the parameter changes, so that the reopening runs the statement for the new
    // folder.
    instancias.close();
    instancias.setParam(s("pasta"), pasta);
    instancias.open();
}

QString ListasMovimentacao::credDeb(db::Database& db, const QString& codigo) const
{
    if (codigo.isEmpty()) return {};
    if (codigos.isActive()) {
        // An invalid result falls through to the database read below; a valid but empty flag is
        // returned as it is.
        const QVariant v = codigos.lookup(s("Codigo"), {codigo}, s("CredDeb"));
        if (v.isValid()) return texto(v);
    }
    return dados::credDebCodigoMovimentacao(db, codigo);
}

void ListasMovimentacao::defineMovimentacoes(db::RecordSet& mov, bool visitante, std::function<QDate()> saidaPasta)
{
    mov.setDatabase(advogados.database());
    mov.setSql(SqlMovimentacoes(visitante));
    // Stores go to this one table by Ident, which is why the fields marked setInUpdate(false) are
    // kept out of the written columns.
    mov.setUpdateTable(s("Rirod_ProcMov"), {s("Ident")});
    mov.setParam(s("codigo_comp"), QString());
    // Columns of the joins and the ones the screen never writes.
    for (const char* c : {"MovimentacaoOriginal", "DecisaoOriginal", "descricaoInstancia"})
        mov.addField(QString::fromLatin1(c), db::ColumnType::Text).setReadOnly().setInUpdate(false);
    for (const char* c : {"Ficha", "Debite_Mov", "prazo_origem", "integracao"})
        mov.addField(QString::fromLatin1(c), db::ColumnType::Integer).setInUpdate(false);
    mov.addField(s("integracao_ident"), db::ColumnType::Text).setInUpdate(false);
    mov.addField(s("DtHoraAtualizacaoReg"), db::ColumnType::DateTime).setInUpdate(false);
    mov.addField(s("Descricao"), db::ColumnType::Text).setMemo().setDisplayLabel(s("Descrição Movimentação"));
    mov.addField(s("Obs_expl"), db::ColumnType::Text).setMemo().setDisplayLabel(s("Explicação (opcional)"));
    mov.addField(s("Valor"), db::ColumnType::Numeric).setDisplayFormat(s("###,###,##0.00"));
    mov.addField(s("Data"), db::ColumnType::Date).setDisplayLabel(s("Data"));
    mov.addField(s("CodMov"), db::ColumnType::Text).setDisplayLabel(s("Movimentação"));

    mov.addCalculatedField(s("Vigilo"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        // Null and blanks both count as absent: "  " trims to nothing and gives "Não", while "12"
        // gives "Sim".
        return texto(r.value(s("codigo_hist_Pluvo"))).trimmed().isEmpty() ? s("Não") : s("Sim");
    });
    mov.addCalculatedField(s("MovPublicador"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return TextoPublicador(r.value(s("integracao")), texto(r.value(s("integracao_ident"))), r.value(s("codigo_hist_Pluvo")));
    });
    mov.addLookupField(s("NomeAdvogado"), db::ColumnType::Text, s("Advogado"), [this](const QVariant& k) -> QVariant {
        // The name depends on the lawyer list being open; until then, or with no lawyer in the
        // record, the column is blank.
        if (k.isNull() || !advogados.isActive()) return {};
        return advogados.lookup(s("Codigo"), {k}, s("Nome"));
    }).setDisplayLabel(s("Advogado"));
    // The value corrected by the movement's index up to today, or, with the
    // automatic correction, up to the folder's closing date (index of period
    // 3) or the index's latest value.
    mov.addCalculatedField(s("ValorMovCorrigido"), db::ColumnType::Numeric, [&mov, saidaPasta](const db::RecordView& r) -> QVariant {
        try {
            FimCorrecaoMov fim;
            fim.correcaoAutomatica = core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"));
            fim.hoje = QDate::currentDate();
            // Called whether or not the correction is automatic. An empty std::function would
            // throw here and the catch below would blank the value.
            fim.saidaPasta = saidaPasta();
            db::Database db = mov.database();
            return ValorCorrigidoMov(db, r.value(s("Valor")), r.value(s("Data")).toDate(), texto(r.value(s("moeda_correcao"))), fim);
        } catch (const std::exception&) {
            // A failure in reading the parameter, the folder's date or the index leaves this one
            // value blank instead of breaking the display of the list.
            return {};
        }
    }).setDisplayLabel(s("Valor Corrigido"));
}

} // namespace lavrix::folders
