/*
 * Reads the time sheets to be invoiced and completes each row with texts and amounts the database
 * does not store. LeFichasFaturamento first loads the whole search into records, then fills the
 * derived fields in a second pass, with NotasContratoFatura remembering contract lookups for that
 * one call. The other public reads are independent lookups, several of them sharing itensFatura.
 * Search, total and group statements arrive ready in a ConsultaFaturamento, so their columns must
 * match the names or positions read here.
 */
#include "billing/data/fichasfaturamento.h"

#include "core/datamodule/prazoscontratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <map>
#include <tuple>

namespace lavrix::billing {

using ::lavrix::text::s;

// Only type 1 is a task; other numbers fall through to the time wording, so type 0 gives "Ficha
// Tempo", or "Time" in English.
QString TipoFichaExt(int tipoF, bool ingles)
{
    if (tipoF == 1) return ingles ? s("Task") : s("Tarefa");
    return ingles ? s("Time") : s("Ficha Tempo");
}

// Only nullopt prints "Não informada."; a description that is present but empty leaves the heading
// with nothing under it.
QString NotaContrato(const std::optional<QString>& descricao)
{
    return s("\r\rDescrição do contrato:\r") + (descricao ? *descricao : s("Não informada."));
}

std::optional<QString> DescricaoContrato(db::Database& db, const QString& numero)
{
    db::Query q = db.select(s("SELECT Descricao FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}});
    // A missing contract and a NULL description both end as nullopt, while an empty stored text is
    // returned as it is.
    if (q.next() && !q.value(0).isNull()) return q.value(0).toString();
    return std::nullopt;
}

namespace {

QString textoFichaFatura(const db::Query& q, const char* campo) { return q.value(QString::fromLatin1(campo)).toString(); }

// Copies one search row by column name, so the search statement must return these names. The
// status text, type text, full observation and converted amounts are left for LeFichasFaturamento,
// because they depend on the options or on further lookups.
FichaFaturamento leLinhaFatura(const db::Query& q)
{
    FichaFaturamento f;
    f.numero = q.value(s("Numero")).toInt();
    f.advogado = textoFichaFatura(q, "Advogado");
    f.cliente = textoFichaFatura(q, "Cliente");
    f.data = q.dateTime(s("Data"));
    f.obs = textoFichaFatura(q, "Obs");
    f.valor = q.money(s("Valor"));
    f.valorT = q.money(s("ValorT"));
    f.status = q.value(s("Status")).toInt();
    f.fatura = textoFichaFatura(q, "Fatura");
    f.hist = textoFichaFatura(q, "Hist");
    f.setor = textoFichaFatura(q, "Setor");
    f.usuario = textoFichaFatura(q, "Usuario");
    f.tempo = textoFichaFatura(q, "Tempo");
    f.quant = q.money(s("Quant"));
    f.tipoF = q.value(s("TipoF")).toInt();
    f.codigoComp = textoFichaFatura(q, "Codigo_Comp");
    f.pasta = textoFichaFatura(q, "Pasta");
    f.mov = q.value(s("Mov")).toInt();
    f.prConta = textoFichaFatura(q, "PRConta");
    f.unidade = textoFichaFatura(q, "Unidade");
    f.tipo = textoFichaFatura(q, "Tipo");
    f.solicitante = textoFichaFatura(q, "Solicitante");
    f.tempoSimplificado = textoFichaFatura(q, "TempoSimplificado");
    f.revisado = q.value(s("Revisado_FT")).toInt() == 1;
    f.moeda = textoFichaFatura(q, "Moeda");
    f.cliExt = textoFichaFatura(q, "Cli_Ext");
    f.nomeCliExt = textoFichaFatura(q, "NomeCli_Ext");
    f.clienteIngles = q.value(s("Ing_Ext")).toInt() == 1;
    f.nomeExt = textoFichaFatura(q, "Nome_Ext");
    f.tipoExt = textoFichaFatura(q, "Tipo_ext");
    f.typeExt = textoFichaFatura(q, "Type_ext");
    f.descPrConta = textoFichaFatura(q, "DescPrConta");
    f.descPasta = textoFichaFatura(q, "DescPasta");
    return f;
}

// The contract notes of one search, each contract asked once.
class NotasContratoFatura {
public:
    NotasContratoFatura(db::Database& db, const OpcoesValoresFicha& o, const ResolveContrato& resolve)
        : m_db(db), m_opcoes(o), m_resolve(resolve)
    {
    }

    // Two contracts take part. The governing one only decides whether the row gets a note; the
    // description comes from the contract of the row's own folder. With no typed folder and a row
    // in folder "P1", the lookup for an empty folder must find a contract, and then the text is
    // that of the "P1" contract, or "Não informada." if that one is missing.
    QString nota(const QString& cliente, const QString& pasta)
    {
        const auto chave = std::make_tuple(cliente, m_opcoes.contaEscolhida, pasta);
        auto it = m_notas.find(chave);
        if (it != m_notas.end()) return it->second;
        QString texto;
        // In a multi-selection there is no single typed folder to resolve, so the screen's
        // contract governs the rows instead.
        const QString governa = m_opcoes.selecaoPastas ? m_opcoes.contratoTela
                                                       : contrato(cliente, m_opcoes.pastaDigitada);
        if (!governa.isEmpty()) texto = NotaContrato(descricao(contrato(cliente, pasta)));
        // An empty text is stored as well, so a client without a governing contract is worked out
        // once and not for each of its rows.
        m_notas.emplace(chave, texto);
        return texto;
    }

private:
    // Serves both the governing lookup and the row lookup. When the typed folder is the row's
    // folder, the second call is answered from the map.
    QString contrato(const QString& cliente, const QString& pasta)
    {
        const auto chave = std::make_tuple(cliente, m_opcoes.contaEscolhida, pasta);
        auto it = m_contratos.find(chave);
        if (it != m_contratos.end()) return it->second;
        // A default-constructed std::function tests false, which selects the data module's default
        // contract.
        const QString n = m_resolve ? m_resolve(cliente, m_opcoes.contaEscolhida, pasta)
                                    : core::Get_Contrato_Default(cliente, m_opcoes.contaEscolhida, s("Cliente"), pasta);
        m_contratos.emplace(chave, n);
        return n;
    }

    // Keyed by contract number alone, so clients or folders that share a contract share one query.
    // A nullopt result is kept too, and an empty number never reaches the database.
    std::optional<QString> descricao(const QString& numero)
    {
        if (numero.isEmpty()) return std::nullopt;
        auto it = m_descricoes.find(numero);
        if (it != m_descricoes.end()) return it.value();
        const std::optional<QString> d = DescricaoContrato(m_db, numero);
        m_descricoes.insert(numero, d);
        return d;
    }

    using Chave = std::tuple<QString, QString, QString>;
    // The connection, options and resolver are held by reference and must outlive this object,
    // which LeFichasFaturamento ensures by keeping it as a local.
    db::Database& m_db;
    const OpcoesValoresFicha& m_opcoes;
    const ResolveContrato& m_resolve;
    std::map<Chave, QString> m_notas;
    std::map<Chave, QString> m_contratos;
    QHash<QString, std::optional<QString>> m_descricoes;
};

// Reads by position, so a statement passed here must select the code first and the description
// second, whatever the columns are called.
std::vector<ItemFatura> itensFatura(db::Database& db, const QString& sql, const db::Params& p = {})
{
    std::vector<ItemFatura> itens;
    db::Query q = db.select(sql, p);
    while (q.next()) itens.push_back({q.value(0).toString(), q.value(1).toString()});
    return itens;
}

} // namespace

std::vector<FichaFaturamento> LeFichasFaturamento(db::Database& db, const ConsultaFaturamento& consulta,
                                                  const OpcoesValoresFicha& opcoes, const ResolveContrato& resolve)
{
    std::vector<FichaFaturamento> fichas;
    {
        // The inner block destroys the query before the second pass, which runs its own lookups on
        // the same connection.
        db::Query q = db.select(consulta.sql, consulta.params);
        while (q.next()) fichas.push_back(leLinhaFatura(q));
    }
    NotasContratoFatura notas(db, opcoes, resolve);
    core::TDatam_Ger& dm = core::datamGer();
    // The status descriptions are loaded on first need and must be there before the loop asks for
    // them.
    if (dm.statusFichaTempo().isEmpty()) dm.IniciaStatusFichaTempo();
    for (FichaFaturamento& f : fichas) {
        f.statusExt = dm.DescricaoStatusFichaTempo(QString::number(f.status));
        f.tipoFExt = TipoFichaExt(f.tipoF, opcoes.inglesSempre || f.clienteIngles);
        // The limit applies to the joined text, so the note at the end is what gets cut: an
        // observation of 7990 characters leaves room for 10 characters of the note.
        f.calcObs = (f.obs + notas.nota(f.cliente, f.pasta)).left(8000);
        if (opcoes.converte) {
            // Each row is rounded to 2 decimals by itself, so a sum of rows can differ from a
            // converted sum. At a factor of 0.333, three rows of 1.00 give 0.33 each and 0.99
            // together, while 3.00 gives 1.00.
            f.valorConv = core::ConverteValorMoeda(opcoes.moedaFatura, opcoes.moedaDestino, f.valor, opcoes.dataCambio, {}, {}).rounded(2);
            f.valorConvT = core::ConverteValorMoeda(opcoes.moedaFatura, opcoes.moedaDestino, f.valorT, opcoes.dataCambio, {}, {}).rounded(2);
        } else {
            // Without conversion the converted fields repeat the stored amounts, so they can be
            // read without checking the option.
            f.valorConv = f.valor;
            f.valorConvT = f.valorT;
        }
    }
    return fichas;
}

std::vector<ItemFatura> ContasDoCliente(db::Database& db, const QString& cliente)
{
    if (cliente.isEmpty()) return {};
    return itensFatura(db, s("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c ORDER BY Codigo"), {{s("c"), cliente}});
}

std::vector<ItemFatura> GruposEconomicos(db::Database& db)
{
    return itensFatura(db, s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

std::vector<ItemFatura> TiposContrato(db::Database& db)
{
    // This list has no separate code, so the description is selected twice to fill both fields of
    // ItemFatura.
    return itensFatura(db, s("SELECT Descricao, Descricao FROM Rirod_Tipo_contrato ORDER BY Descricao"));
}

std::vector<ItemFatura> TiposServico(db::Database& db)
{
    return itensFatura(db, s("SELECT Codigo, Descricao FROM Rirod_Codigo ORDER BY Descricao"));
}

std::vector<ItemFatura> UnidadesFatura(db::Database& db)
{
    return itensFatura(db, s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
}

Currency TotalFaturamento(db::Database& db, const ConsultaFaturamento& consulta)
{
    db::Query q = db.select(consulta.sql, consulta.params);
    return q.next() ? q.money(0) : Currency();
}

std::vector<GrupoFatura> GruposFatura(db::Database& db, const ConsultaFaturamento& consulta, const QString& clienteUnico)
{
    std::vector<GrupoFatura> grupos;
    db::Query q = db.select(consulta.sql, consulta.params);
    // The column positions depend on this choice: sector and sum with a single client, or client,
    // sector and sum without one. The statement must have been built for the same case, or a
    // sector would be read as a client.
    const bool porSetor = !clienteUnico.isEmpty();
    while (q.next()) {
        if (porSetor) grupos.push_back({clienteUnico, q.value(0).toString(), q.money(1)});
        else grupos.push_back({q.value(0).toString(), q.value(1).toString(), q.money(2)});
    }
    return grupos;
}

Currency DescontoDoCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Desconto FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
    return q.next() ? q.money(0) : Currency();
}

std::vector<ItemFatura> UnidadesFolha(db::Database& db)
{
    // rtrim is needed because a code padded with blanks would not end in "." and would pass the
    // filter. "01." is left out and "01.02" is listed.
    return itensFatura(db, s("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE rtrim(Codigo) NOT LIKE '%.' ORDER BY Descricao"));
}

QStringList MoedasFatura(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(s("SELECT DISTINCT Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Simbolo"));
    while (q.next()) l << q.value(0).toString();
    // The real is offered even when the table lacks it, and then stands first, ahead of the sorted
    // symbols.
    if (!l.contains(s("R$"))) l.prepend(s("R$"));
    return l;
}

std::optional<QString> MoedaDoContrato(db::Database& db, const QString& numero)
{
    db::Query q = db.select(s("SELECT Moeda FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString().trimmed();
}

QString MoedaDoCliente(db::Database& db, const QString& cliente)
{
    if (cliente.isEmpty()) return {};
    return db.scalar(s("SELECT Moeda FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString().trimmed();
}


} // namespace lavrix::billing
