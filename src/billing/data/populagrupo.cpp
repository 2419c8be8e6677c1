/*
 * Builds the rows of grouped invoices from time sheet numbers. A common pipeline reads the sheets
 * with their folder, lawyer and service, fills in the client, appends the contract note and, if
 * asked, converts the amounts; the public functions differ in where the numbers come from and how
 * the rows are sorted. The linked-folder variant adds a walk over the folder links, which gives
 * each row its position and main folder before the final sort. Lookups run in batches or once per
 * client rather than once per row.
 */
#include "billing/data/populagrupo.h"

#include "core/datamodule/prazoscontratos.h"
#include "core/money/valormoeda.h"
#include "core/routines/processos.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

const QString& naoInformadaGrupo()
{
    static const QString t = s("Não informada");
    return t;
}

const QString& naoInformadoGrupo()
{
    static const QString t = s("Não informado");
    return t;
}

// Runs a statement whose last condition is "column IN (values)", a few
// hundred values at a time, handing each row to the reader.
void porPartesGrupo(db::Database& db, const QString& sql, const QString& coluna, const QVariantList& valores,
                    const QString& depois, const std::function<void(const db::Query&)>& le)
{
    // Batches keep the number of bound values per statement bounded: 1200 values run as 500, 500
    // and 200. An empty list runs no statement at all. Any ORDER BY in the trailing text holds
    // only inside a batch, so a caller that relies on order must pass distinct values, which keeps
    // all rows of one value together.
    constexpr int kParte = 500;
    for (int i = 0; i < valores.size(); i += kParte) {
        const db::SqlCondition w = db::SqlCondition::in(coluna, valores.mid(i, kParte));
        db::Query q = db.select(sql + w.text() + depois, w.params());
        while (q.next()) le(q);
    }
}

// Drops the set's arbitrary order, so the same input always gives the same batches.
QVariantList variantesGrupo(const QSet<QString>& textos)
{
    QStringList ordenados(textos.begin(), textos.end());
    std::sort(ordenados.begin(), ordenados.end());
    QVariantList v;
    for (const QString& t : ordenados) v << t;
    return v;
}

QString ouGrupo(const QString& texto, const QString& faltando) { return texto.isEmpty() ? faltando : texto; }

struct ClienteGrupo {
    QString nome;
    bool pessoaFisica = false;
};

// The rows as stored, before the contract notes and the conversion.
std::vector<LinhaGrupoFatura> leLinhasGrupo(db::Database& db, const QList<int>& fichas, const QString& outroCliente,
                                            bool contaVaziaInformada, QHash<int, QString>& moedas)
{
    QVariantList numeros;
    for (int n : fichas) numeros << n;
    std::vector<LinhaGrupoFatura> linhas;
    // The LEFT JOINs keep a sheet whose lawyer, service or folder has no record. The rows come out
    // in no fixed order; the callers sort them at the end.
    porPartesGrupo(
        db,
        s("SELECT F.Numero, F.Cliente, F.Data, F.Tempo, F.Valor, F.ValorT, F.Obs, F.PRConta, F.Pasta, F.moeda AS Moeda, "
          "A.Nome AS NomeAdv, T.Descricao AS DescTipo, P.Codigo_Comp AS PastaLida, P.RefCliente, "
          "P.Descricao AS DescPasta, P.Obs AS ObsPasta, P.OutraParte, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4 "
          "FROM Rirod_FichaT F "
          "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
          "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
          "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = F.Pasta "
          "WHERE "),
        s("F.Numero"), numeros, {}, [&](const db::Query& q) {
            LinhaGrupoFatura l;
            l.numero = q.value(s("Numero")).toInt();
            // The replacing client is set before the lookups below, so the name, the
            // natural-person flag and the contract note all follow that client and not the one
            // stored on the sheet.
            l.cliente = outroCliente.isEmpty() ? q.value(s("Cliente")).toString() : outroCliente;
            l.advogado = ouGrupo(q.value(s("NomeAdv")).toString(), naoInformadoGrupo());
            l.tipo = ouGrupo(q.value(s("DescTipo")).toString(), naoInformadoGrupo());
            l.data = q.dateTime(s("Data")).date();
            l.tempo = q.value(s("Tempo")).toString();
            l.valor = q.money(s("Valor"));
            l.valorT = q.money(s("ValorT"));
            l.descricao = q.value(s("Obs")).toString();
            l.contaArmazenada = q.value(s("PRConta")).toString();
            // A null account always shows as missing; an empty one does so only when the caller
            // asks, and otherwise prints as empty. The stored value stays apart in
            // contaArmazenada, because the folder walk groups by it and not by the display text.
            const bool semConta = q.isNull(s("PRConta")) || (contaVaziaInformada && l.contaArmazenada.isEmpty());
            l.prConta = semConta ? naoInformadaGrupo() : l.contaArmazenada;
            l.codigoPasta = q.value(s("Pasta")).toString();
            // PastaLida is null when the sheet has no folder or its code matches no folder record.
            // In the second case the code still shows in the pasta field, while the fields read
            // from the folder get their replacement texts. An empty but non-null RefCliente,
            // description or other party is left empty.
            const bool comPasta = !q.isNull(s("PastaLida"));
            l.pasta = ouGrupo(l.codigoPasta, naoInformadaGrupo());
            l.identificador = comPasta && !q.isNull(s("RefCliente")) ? q.value(s("RefCliente")).toString() : naoInformadoGrupo();
            l.descPasta = comPasta && !q.isNull(s("DescPasta")) ? q.value(s("DescPasta")).toString() : naoInformadaGrupo();
            l.obsPasta = q.value(s("ObsPasta")).toString();
            l.outraParte = comPasta && !q.isNull(s("OutraParte")) ? q.value(s("OutraParte")).toString() : naoInformadaGrupo();
            l.processo = ouGrupo(core::UltimoNumeroProcesso(q.value(s("NumPrc1")).toString(), q.value(s("NumPrc2")).toString(),
                                                            q.value(s("NumPrc3")).toString(), q.value(s("NumPrc4")).toString()),
                                 naoInformadoGrupo());
            // The currency travels beside the rows, keyed by sheet number, because only the
            // conversion step needs it.
            moedas.insert(l.numero, q.value(s("Moeda")).toString());
            linhas.push_back(l);
        });

    QSet<QString> clientes;
    for (const LinhaGrupoFatura& l : linhas) clientes.insert(l.cliente);
    QHash<QString, ClienteGrupo> cadastro;
    porPartesGrupo(db, s("SELECT Codigo, Razao, Nome, pessoa_fisica FROM Rirod_CliFor WHERE "), s("Codigo"),
                   variantesGrupo(clientes), {}, [&](const db::Query& q) {
                       const QString razao = q.value(s("Razao")).toString();
                       // Razao wins over Nome when it is not empty.
                       cadastro.insert(q.value(s("Codigo")).toString(),
                                       {razao.isEmpty() ? q.value(s("Nome")).toString() : razao,
                                        q.value(s("pessoa_fisica")).toInt() == 1});
                   });
    for (LinhaGrupoFatura& l : linhas) {
        // A code with no record yields a default entry: empty name and not a natural person.
        const ClienteGrupo c = cadastro.value(l.cliente);
        l.lkCliente = c.nome;
        l.pessoaFisica = c.pessoaFisica;
    }
    return linhas;
}

// calc_obs of every row, each contract asked once per client.
void notasContratoGrupo(db::Database& db, std::vector<LinhaGrupoFatura>& linhas, const OpcoesGrupoFatura& o,
                        const ResolveContrato& resolve)
{
    // Caching by client alone is enough, since the other arguments of the contract lookup come
    // from the options and are equal for all rows. Empty notes are cached too, so a client without
    // contract is not asked again.
    QHash<QString, QString> notas;
    for (LinhaGrupoFatura& l : linhas) {
        auto it = notas.find(l.cliente);
        if (it == notas.end()) {
            const QString contrato = ContratoDoGrupo(l.cliente, o.conta, o.contrato, o.pasta, o.selecaoPastas, resolve);
            QString nota;
            if (!contrato.isEmpty() || !o.contrato.isEmpty()) {
                // The contract filter beats the resolved contract: with filter 15 and a default of
                // 20, the note describes 15. The default is used only when the filter is empty,
                // and with neither the row gets no note.
                const QString numero = o.contrato.isEmpty() ? contrato : o.contrato;
                nota = NotaContrato(DescricaoContrato(db, numero));
            }
            it = notas.insert(l.cliente, nota);
        }
        l.calcObs = l.descricao + it.value();
    }
}

void converteGrupo(db::Database& db, std::vector<LinhaGrupoFatura>& linhas, const OpcoesGrupoFatura& o,
                   const QHash<int, QString>& moedas)
{
    if (!o.converte) return;
    for (LinhaGrupoFatura& l : linhas) {
        const QString moeda = moedas.value(l.numero);
        auto converte = [&](Currency v) {
            // A conversion that returns no value makes the amount 0; it does not stay in the old
            // currency. Each amount is rounded to 2 places by itself, so totals made from the rows
            // are sums of rounded values.
            return core::dbfunctions::ConverteValorMoeda(db, moeda, o.moedaDestino, v, o.dataCambio, {}, {})
                .value_or(Currency())
                .rounded(2);
        };
        l.valor = converte(l.valor);
        l.valorT = converte(l.valorT);
    }
}

std::vector<LinhaGrupoFatura> linhasGrupo(db::Database& db, const OpcoesGrupoFatura& o, const ResolveContrato& resolve,
                                          bool contaVaziaInformada)
{
    QHash<int, QString> moedas;
    // The read fills the currency map that the conversion uses, so it has to come first.
    std::vector<LinhaGrupoFatura> linhas = leLinhasGrupo(db, o.fichas, o.outroCliente, contaVaziaInformada, moedas);
    notasContratoGrupo(db, linhas, o, resolve);
    converteGrupo(db, linhas, o, moedas);
    return linhas;
}

void ordenaGrupo(std::vector<LinhaGrupoFatura>& linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaGrupoFatura& a, const LinhaGrupoFatura& b) {
        // Compares the display texts, so a row without folder sorts as "Não informada", after
        // codes that begin with a digit. The sheet number comes last to settle rows of the same
        // day.
        return std::tie(a.prConta, a.pasta, a.processo, a.data, a.numero) <
               std::tie(b.prConta, b.pasta, b.processo, b.data, b.numero);
    });
}

QHash<QString, DadosDescricaoPasta> dadosDescricaoGrupo(db::Database& db, const QSet<QString>& pastas,
                                                        const OpcoesGrupoFatura& o)
{
    QHash<QString, DadosDescricaoPasta> dados;
    const QVariantList codigos = variantesGrupo(pastas);
    if (o.exibeDistribuicao)
        porPartesGrupo(db,
                       s("SELECT D.Codigo_Comp, D.D_Comarca, TR.Descricao AS Tribunal, V.Descricao AS Vara "
                         "FROM Rirod_Distribuicao D "
                         "LEFT JOIN Rirod_Tribunais TR ON TR.Codigo = D.D_Tribunal "
                         "LEFT JOIN Rirod_Varas V ON V.Codigo = D.D_Vara "
                         "WHERE D.D_Atual = 1 AND "),
                       s("D.Codigo_Comp"), codigos, s(" ORDER BY D.D_Codigo DESC"), [&](const db::Query& q) {
                           // Rows arrive by descending D_Codigo and each overwrites the one
                           // before: with codes 9 and 4 the folder ends up with 4, the lowest.
                           DadosDescricaoPasta& d = dados[q.value(s("Codigo_Comp")).toString()];
                           d.comarca = q.value(s("D_Comarca")).toString().trimmed();
                           d.tribunal = q.value(s("Tribunal")).toString().trimmed();
                           d.vara = q.value(s("Vara")).toString().trimmed();
                       });
    if (o.exibeObjeto)
        porPartesGrupo(db, s("SELECT O.Codigo_Comp, O.DescricaoObj FROM Rirod_ObjetosMov O WHERE "), s("O.Codigo_Comp"),
                       codigos, s(" ORDER BY O.Id_ObjetoMov DESC"), [&](const db::Query& q) {
                           // Same overwriting, so the object with the lowest Id_ObjetoMov remains.
                           // Only this field is touched, which preserves the distribution data
                           // already stored for the folder.
                           dados[q.value(s("Codigo_Comp")).toString()].objeto = q.value(s("DescricaoObj")).toString();
                       });
    return dados;
}

} // namespace

QString ContratoDoGrupo(const QString& cliente, const QString& conta, const QString& contrato, const QString& pastaFiltro,
                        bool selecaoPastas, const ResolveContrato& resolve)
{
    // With a folder multi-selection the filter is returned as it is, even when empty, and no
    // default is looked up. Otherwise a resolver given by the caller replaces the standard lookup.
    if (selecaoPastas) return contrato;
    return resolve ? resolve(cliente, conta, pastaFiltro) : core::Get_Contrato_Default(cliente, conta, s("Cliente"), pastaFiltro);
}

QString DescricaoCompleta(const LinhaGrupoFatura& linha, const DadosDescricaoPasta& dados, const OpcoesGrupoFatura& o)
{
    QStringList partes;
    // Skipping blanks avoids doubled separators: lawsuit 123, district Santos, no court and
    // division 2 give "123, Santos, 2". The replacement texts are not blank, so a missing lawsuit
    // appears as "Não informado".
    auto poe = [&partes](const QString& t) {
        if (!t.trimmed().isEmpty()) partes << t;
    };
    if (o.exibeOutraParte) poe(linha.outraParte.trimmed());
    if (o.exibeDistribuicao) {
        poe(linha.processo);
        poe(dados.comarca);
        poe(dados.tribunal);
        poe(dados.vara);
    }
    if (o.exibeObjeto) poe(dados.objeto);
    return partes.join(s(", "));
}

std::vector<LinhaGrupoFatura> PopulaGrupo(db::Database& db, const OpcoesGrupoFatura& o, const ResolveContrato& resolve)
{
    std::vector<LinhaGrupoFatura> linhas = linhasGrupo(db, o, resolve, true);
    ordenaGrupo(linhas);
    return linhas;
}

QList<int> FichasDaFaturaEmitida(db::Database& db, const QString& numero, const QString& cliente)
{
    QList<int> fichas;
    const db::SqlCondition doCliente = cliente.isEmpty() ? db::SqlCondition() : db::SqlCondition::equals(s("F.Cliente"), cliente);
    auto le = [&](const QString& sql, const db::Params& p) {
        db::Query q = db.select(sql, p);
        while (q.next()) fichas << q.value(0).toInt();
    };
    // One parameter set serves both statements, as each uses the number and the same optional
    // client condition.
    db::Params p = doCliente.params();
    p.insert(s("numero"), numero);
    le(s("SELECT F.Numero FROM Rirod_FichaT F WHERE F.Status = 1 AND F.Fatura = :numero") + doCliente.andClause() +
           s(" ORDER BY F.Numero"),
       p);
    // The links are consulted only when no sheet carries the number; the two sources are never
    // merged.
    if (!fichas.isEmpty()) return fichas;
    // DISTINCT matters when a sheet is linked to several receivables with this number: three links
    // still give the sheet once.
    le(s("SELECT DISTINCT F.Numero FROM Rirod_FichaT F "
         "JOIN Rirod_Faturamento_Assoc A ON A.Num_FichaT = F.Numero AND A.Status_Fatura = 'Ativo' "
         "JOIN Rirod_ContaPR C ON C.Cpr_ident = A.Cpr_Ident "
         "WHERE F.Status = 1 AND C.Numdoc = :numero") +
           doCliente.andClause() + s(" ORDER BY F.Numero"),
       p);
    return fichas;
}

std::vector<LinhaGrupoFatura> PopulaGrupoReimpressao(db::Database& db, const QString& numero, const QString& cliente,
                                                     OpcoesGrupoFatura o, const ResolveContrato& resolve)
{
    // The options are a copy, so replacing the sheets and switching off conversion leaves the
    // caller's untouched. The client argument filters on the client stored on the sheet, while
    // outroCliente still changes the one shown.
    o.fichas = FichasDaFaturaEmitida(db, numero, cliente);
    o.converte = false;
    std::vector<LinhaGrupoFatura> linhas = linhasGrupo(db, o, resolve, false);
    ordenaGrupo(linhas);
    return linhas;
}

QString NomeOutroClienteGrupo(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return {};
    return db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

std::vector<LinhaGrupoFatura> PopulaPastasRelacionadas(db::Database& db, const OpcoesGrupoFatura& o,
                                                       const ResolveContrato& resolve)
{
    std::vector<LinhaGrupoFatura> linhas = linhasGrupo(db, o, resolve, true);

    // The folders of each account and the links among all of them, read once.
    std::map<QString, QStringList> pastasDaConta;
    QSet<QString> pastas;
    for (const LinhaGrupoFatura& l : linhas) {
        // Null and empty accounts share the empty key. The list drops repeats but keeps first-seen
        // order, and it may hold an empty folder code, which the set used for database lookups
        // leaves out.
        QStringList& daConta = pastasDaConta[l.contaArmazenada];
        if (!daConta.contains(l.codigoPasta)) daConta << l.codigoPasta;
        if (!l.codigoPasta.isEmpty()) pastas.insert(l.codigoPasta);
    }
    std::vector<VinculoPasta> vinculos;
    // Only links whose Apenso is a folder of this invoice are read; their Principal may lie
    // outside it.
    porPartesGrupo(db, s("SELECT L.Principal, L.Apenso FROM Rirod_ProcLink L WHERE "), s("L.Apenso"), variantesGrupo(pastas),
                   {}, [&](const db::Query& q) {
                       vinculos.push_back({q.value(s("Principal")).toString(), q.value(s("Apenso")).toString()});
                   });

    // The walk of each account: each folder's position and main folder.
    std::map<std::pair<QString, QString>, std::pair<int, QString>> posicao;
    // The counter runs on across accounts: if the first account has folders 1 and 2, the next one
    // starts at 3.
    int id = 0;
    for (const auto& [conta, daConta] : pastasDaConta)
        for (const PastaOrdenada& p : OrdenaPastasDaConta(daConta, vinculos))
            posicao[{conta, p.pasta}] = {++id, p.principal};

    const QHash<QString, DadosDescricaoPasta> dados = dadosDescricaoGrupo(db, pastas, o);
    for (LinhaGrupoFatura& l : linhas) {
        // A folder absent from the walk gets a default entry here, position 0 and an empty main
        // folder, which the next lines show as "Não informada".
        const auto& [ordem, principal] = posicao[{l.contaArmazenada, l.codigoPasta}];
        l.idOrdem = ordem;
        l.principal = ouGrupo(principal, naoInformadaGrupo());
        l.descricaoCompleta = DescricaoCompleta(l, dados.value(l.codigoPasta), o);
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaGrupoFatura& a, const LinhaGrupoFatura& b) {
        // Sorts by the stored account, so rows without account come first, unlike the other
        // grouped invoice, which sorts by the replacement text.
        return std::tie(a.contaArmazenada, a.idOrdem, a.data, a.numero) < std::tie(b.contaArmazenada, b.idOrdem, b.data, b.numero);
    });
    return linhas;
}

} // namespace lavrix::billing
