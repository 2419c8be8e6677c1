/*
 * Reads and writes the database rows behind an NFS-e import: units, municipalities, clients,
 * service codes, notes and their items. The look-ups reduce CNPJs and client codes to digits, so
 * that formatted and plain spellings meet. The writes cut many texts to fixed widths and bind
 * them, for one row or for a whole list. The single and the bulk note insert must keep the same
 * columns, widths and constants, and ColunasNFSeNotaImportada repeats some of those widths. No
 * function here begins a transaction itself, so a caller whose writes must stand or fall together
 * has to hold one around them.
 */
#include "expenses/data/importacaonfsedados.h"

#include "core/routines/contadores.h"
#include "core/routines/texto.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/nullvalue.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"

#include <algorithm>

namespace lavrix::expenses {

namespace {

using Qs = QStringList;

// A text no longer than the width comes back unchanged, and a null one stays null, which
// textoDoLote relies on later. A longer one loses its tail without notice: width 3 turns "ABCDE"
// into "ABC".
QString corteNFSe(const QString& texto, int largura) { return texto.left(largura); }
using db::textoOuNulo;

} // namespace

// Units come in PU_ID order, so a caller that takes the first match gets the lowest PU_ID. A unit
// without a CNPJ is still listed, with empty digits, so an empty CNPJ must not be used as a search
// key on this list.
QList<UnidadeImportacaoNFSe> LeUnidadesImportacaoNFSe(db::Database& db)
{
    QList<UnidadeImportacaoNFSe> l;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, CNPJ, inscricaom, nfse_codigo_cnae FROM Rirod_Unidade ORDER BY PU_ID"));
    while (q.next())
        l.append({q.text(QStringLiteral("Codigo")).trimmed(), core::ApenasNumeros(q.text(QStringLiteral("CNPJ"))),
                  q.text(QStringLiteral("inscricaom")).trimmed(), q.text(QStringLiteral("nfse_codigo_cnae")).trimmed()});
    return l;
}

// Finds the first unit in PU_ID order with that CNPJ and copies its NFS-e settings. The argument
// must already be digits only, as it is compared with the digits of the stored CNPJ. With no match
// the result is a DadosNFUnidade as constructed, its codigoMunicipio never filled.
DadosNFUnidade CarregaDadosNFUnidade(db::Database& db, const QString& cnpjDigitos)
{
    DadosNFUnidade d;
    // Without this return an empty key would equal the digits of a unit whose CNPJ is blank, and
    // that unit's settings would be handed out.
    if (cnpjDigitos.isEmpty()) return d;
    // The join and the filter let through only units whose municipality is filled in, exists in
    // the IBGE table and has nfse_integrada = 1. A unit with the right CNPJ but a municipality not
    // integrated therefore counts as not found.
    db::Query q = db.select(QStringLiteral(
        "SELECT U.CNPJ, U.codigo_municipio, U.nfse_natureza_operacao, U.nfse_regime_tributacao, U.nfse_optante_simples, "
        "U.nfse_incentivo_fiscal, U.nfse_incentivo_cultural, U.nfse_codigo_cnae, U.nfse_tributacao, U.nfse_tipo_servico "
        "FROM Rirod_Unidade U JOIN Rirod_Municipio_ibge M ON M.codigo = U.codigo_municipio "
        "WHERE COALESCE(U.codigo_municipio, '') <> '' AND M.nfse_integrada = 1 ORDER BY U.PU_ID"));
    while (q.next()) {
        // The comparison is made here rather than in the query, so a CNPJ stored with dots, slash
        // and dash matches as well as a plain one.
        if (core::ApenasNumeros(q.text(QStringLiteral("CNPJ"))) != cnpjDigitos) continue;
        d.codigoMunicipio = q.text(QStringLiteral("codigo_municipio")).trimmed();
        d.naturezaOperacao = q.text(QStringLiteral("nfse_natureza_operacao"));
        d.regimeTributacao = q.text(QStringLiteral("nfse_regime_tributacao"));
        d.optanteSimples = q.text(QStringLiteral("nfse_optante_simples"));
        d.incentivoFiscal = q.text(QStringLiteral("nfse_incentivo_fiscal"));
        d.incentivoCultural = q.text(QStringLiteral("nfse_incentivo_cultural"));
        d.codigoCnae = q.text(QStringLiteral("nfse_codigo_cnae")).trimmed();
        d.tributacao = q.text(QStringLiteral("nfse_tributacao")).trimmed();
        d.tipoServico = q.text(QStringLiteral("nfse_tipo_servico")).trimmed();
        // Several units may share a CNPJ; stopping here makes the lowest PU_ID win instead of
        // letting later rows overwrite it.
        break;
    }
    return d;
}

// Unlike CarregaDadosNFUnidade, this does not ask for an integrated municipality, so it can answer
// for a unit that the other leaves out. The digits are taken inside the query by SoNumeros, which
// the connected database must provide. Empty means no digits given, or no unit with that CNPJ and
// a municipality.
QString MunicipioUnidadePorCNPJ(db::Database& db, const QString& cnpjDigitos)
{
    if (cnpjDigitos.isEmpty()) return {};
    db::Query q = db.select(QStringLiteral("SELECT codigo_municipio FROM Rirod_Unidade WHERE SoNumeros(CNPJ) = :c "
                                           "AND COALESCE(codigo_municipio, '') <> '' ORDER BY PU_ID"),
                            {{QStringLiteral("c"), cnpjDigitos}});
    return q.next() ? q.text(QStringLiteral("codigo_municipio")).trimmed() : QString();
}

// Name and state are folded on both sides, so the SQL function fold and db::fold must keep giving
// the same result or nothing matches. The state is not optional: an empty uf matches only rows
// whose own uf folds to empty. When a name occurs twice in a state, the lowest code is answered.
QString CodigoMunicipioPorNome(db::Database& db, const QString& nome, const QString& uf)
{
    if (nome.trimmed().isEmpty()) return {};
    db::Query q = db.select(QStringLiteral("SELECT codigo FROM Rirod_Municipio_ibge WHERE fold(nome) = :n AND fold(uf) = :u "
                                           "ORDER BY codigo"),
                            {{QStringLiteral("n"), db::fold(nome.trimmed())}, {QStringLiteral("u"), db::fold(uf.trimmed())}});
    return q.next() ? q.text(QStringLiteral("codigo")).trimmed() : QString();
}

// Indexes every client by the digits of its code and by its exact name. The maps hold the trimmed
// code as stored, not the digits, because that is the client's key in other tables.
IndiceClientesNFSe LeIndiceClientesNFSe(db::Database& db)
{
    IndiceClientesNFSe i;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Razao FROM Rirod_CliFor ORDER BY Codigo"));
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("Codigo")).trimmed();
        const QString digitos = core::ApenasNumeros(codigo);
        // The first code in the database's order wins: if "123-4" and "1234" both exist, both
        // reduce to 1234 and only the one sorted first is kept. Codes without any digit can be
        // reached by name only.
        if (!digitos.isEmpty() && !i.porDigitos.contains(digitos)) i.porDigitos.insert(digitos, codigo);
        // The name is neither trimmed nor folded, so a search must use the exact stored spelling.
        const QString razao = q.text(QStringLiteral("Razao"));
        if (!razao.isEmpty() && !i.porRazao.contains(razao)) i.porRazao.insert(razao, codigo);
    }
    return i;
}

// Gives, for the wanted keys only, the entries the full index would hold, without loading every
// client. The digits set must contain pure digit strings, since a match on a plain code is stored
// under the key itself. Codes with other characters and plain codes are collected separately, and
// only where both exist is the database asked which comes first.
IndiceClientesNFSe LeIndiceClientesNFSe(db::Database& db, const QSet<QString>& digitos, const QSet<QString>& razoes)
{
    IndiceClientesNFSe i;
    // Bounds the number of values bound in one statement, as databases limit it.
    constexpr qsizetype kPorConsulta = 500;
    // Runs the query once per full part and once for the rest: 1200 values go as 500, 500 and 200.
    // An empty set runs nothing, and exactly 500 values leave no empty last part.
    const auto emPartes = [&](const QSet<QString>& valores, const auto& consulta) {
        QVariantList parte;
        for (const QString& v : valores) {
            parte << v;
            if (parte.size() == kPorConsulta) {
                consulta(parte);
                parte.clear();
            }
        }
        if (!parte.isEmpty()) consulta(parte);
    };

    // A code that holds anything but digits (formatted, lettered, padded):
    // the first of each of the digits looked for, in code order.
    QString semDigitos = QStringLiteral("Codigo");
    // Nests one REPLACE per digit, so what remains of a code is its non-digit characters: "12-3"
    // leaves "-", while "123" leaves the empty text and is filtered out. Each pass fills both
    // marks, so the nested text has none left to confuse the next arg call.
    for (char c = '0'; c <= '9'; ++c) semDigitos = QStringLiteral("REPLACE(%1, '%2', '')").arg(semDigitos).arg(QLatin1Char(c));
    QHash<QString, QString> formatado; // digits -> the code as stored
    if (!digitos.isEmpty()) {
        // This reads all codes holding a non-digit, whatever was asked for, because their digits
        // are only known after the reduction below. It is skipped when no digits are wanted.
        db::Query q = db.select(QStringLiteral("SELECT Codigo FROM Rirod_CliFor WHERE %1 <> '' ORDER BY Codigo").arg(semDigitos));
        while (q.next()) {
            // The code is kept exactly as stored, padding included, because it may be bound again
            // in the tie-break query, where a trimmed value would no longer match its row.
            // Trimming waits until it enters the index.
            const QString bruto = q.text(QStringLiteral("Codigo"));
            const QString d = core::ApenasNumeros(bruto.trimmed());
            if (!d.isEmpty() && digitos.contains(d) && !formatado.contains(d)) formatado.insert(d, bruto);
        }
    }
    // A code that is the digits themselves.
    QSet<QString> proprios;
    emPartes(digitos, [&](const QVariantList& parte) {
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Codigo"), parte);
        db::Query q = db.select(QStringLiteral("SELECT Codigo FROM Rirod_CliFor WHERE ") + c.text(), c.params());
        while (q.next()) proprios << q.text(QStringLiteral("Codigo"));
    });
    // Both for the same digits: the first in code order, as the engine orders.
    QVariantList ambos;
    // A key found in both forms goes to the tie-break with its two spellings, for example "1234"
    // and "123-4". A key found only as plain digits is settled at once.
    for (const QString& d : proprios) {
        if (const auto it = formatado.constFind(d); it != formatado.constEnd()) ambos << d << *it;
        else i.porDigitos.insert(d, d);
    }
    // The keys that exist only in formatted form; those in both forms are left for the query
    // below.
    for (auto it = formatado.constBegin(); it != formatado.constEnd(); ++it)
        if (!proprios.contains(it.key())) i.porDigitos.insert(it.key(), it->trimmed());
    // The list holds two neighbouring entries per key, so the part size must stay even. An odd
    // size would split a pair over two queries, and the first query would then decide instead of
    // the code order.
    for (qsizetype inicio = 0; inicio < ambos.size(); inicio += kPorConsulta) {
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Codigo"), ambos.mid(inicio, kPorConsulta));
        db::Query q = db.select(QStringLiteral("SELECT Codigo FROM Rirod_CliFor WHERE ") + c.text() + QStringLiteral(" ORDER BY Codigo"),
                                c.params());
        while (q.next()) {
            const QString codigo = q.text(QStringLiteral("Codigo")).trimmed();
            const QString d = core::ApenasNumeros(codigo);
            // Rows arrive in code order, so the first spelling seen for a key stays and the second
            // is ignored, as in the full index.
            if (!i.porDigitos.contains(d)) i.porDigitos.insert(d, codigo);
        }
    }

    // The names: the first client of each, in code order.
    emPartes(razoes, [&](const QVariantList& parte) {
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Razao"), parte);
        db::Query q = db.select(QStringLiteral("SELECT Codigo, Razao FROM Rirod_CliFor WHERE ") + c.text() + QStringLiteral(" ORDER BY Codigo"),
                                c.params());
        while (q.next()) {
            const QString razao = q.text(QStringLiteral("Razao"));
            // Each wanted name belongs to one part only, so the order within that part is enough
            // to pick the same first client as the full index.
            if (!razao.isEmpty() && !i.porRazao.contains(razao)) i.porRazao.insert(razao, q.text(QStringLiteral("Codigo")).trimmed());
        }
    });
    return i;
}

QStringList LeCodigosCNAE(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(QStringLiteral("SELECT Codigo_CNAE FROM rirod_cnae ORDER BY Codigo_CNAE"));
    while (q.next()) l << q.text(QStringLiteral("Codigo_CNAE")).trimmed();
    return l;
}

// Finds the notes that already carry one of the given NFS-e numbers. The same number can come back
// several times, as different units may each have issued it; the unit's CNPJ digits let the caller
// tell them apart. The left join keeps a note whose unit is not registered, with empty digits. The
// id_nf order holds within each part of 500 numbers, not over the whole list.
QList<NotaComNFSe> LeNotasComNFSe(db::Database& db, const QStringList& numerosNFSe)
{
    QList<NotaComNFSe> l;
    constexpr int kPorConsulta = 500;
    // With an empty list the loop never runs, which also avoids an IN with nothing in the
    // parentheses.
    for (qsizetype inicio = 0; inicio < numerosNFSe.size(); inicio += kPorConsulta) {
        db::Params p;
        QStringList marcas;
        // Marks are numbered from 0 again in each part: the number at index 500 is bound as n0 of
        // the second query. Name and mark must use the same offset.
        for (qsizetype i = inicio; i < std::min<qsizetype>(numerosNFSe.size(), inicio + kPorConsulta); ++i) {
            p.insert(QStringLiteral("n%1").arg(i - inicio), numerosNFSe[i]);
            marcas << QStringLiteral(":n%1").arg(i - inicio);
        }
        db::Query q = db.select(QStringLiteral("SELECT N.Numero, N.Numero_NFSE, N.Unidade, U.CNPJ FROM Rirod_NotaF N "
                                               "LEFT JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                               "WHERE N.Numero_NFSE IN (%1) ORDER BY N.id_nf")
                                    .arg(marcas.join(QLatin1Char(','))),
                                p);
        while (q.next())
            l.append({q.text(QStringLiteral("Numero")).trimmed(), q.text(QStringLiteral("Numero_NFSE")),
                      q.text(QStringLiteral("Unidade")), core::ApenasNumeros(q.text(QStringLiteral("CNPJ")))});
    }
    return l;
}

// Answers which of the given numbers are already taken, in the spelling the database returns and
// without trimming, so the caller must test membership with that same spelling.
QSet<QString> NumerosNotaExistentes(db::Database& db, const QStringList& numeros)
{
    QSet<QString> s;
    constexpr int kPorConsulta = 500;
    for (qsizetype inicio = 0; inicio < numeros.size(); inicio += kPorConsulta) {
        db::Params p;
        QStringList marcas;
        for (qsizetype i = inicio; i < std::min<qsizetype>(numeros.size(), inicio + kPorConsulta); ++i) {
            p.insert(QStringLiteral("n%1").arg(i - inicio), numeros[i]);
            marcas << QStringLiteral(":n%1").arg(i - inicio);
        }
        db::Query q = db.select(
            QStringLiteral("SELECT Numero FROM Rirod_NotaF WHERE Numero IN (%1)").arg(marcas.join(QLatin1Char(','))), p);
        while (q.next()) s.insert(q.text(QStringLiteral("Numero")));
    }
    return s;
}

// Must run inside the transaction that later stores the new counter. Setting the column to itself
// changes nothing but takes the write lock on the row while reading it, so a second import cannot
// draw the same numbers until the first has ended.
ContadorNotaImportada LeContadorNotaImportada(db::Database& db)
{
    ContadorNotaImportada c;
    db::Query q = db.select(QStringLiteral("UPDATE Rirod_Default_ SET UltimaNotaFiscal = UltimaNotaFiscal RETURNING UltimaNotaFiscal"));
    // A settings row whose counter is null still sets existe, with a null lido; only a missing row
    // leaves it unset.
    if (!q.next()) return c;
    c.existe = true;
    c.lido = q.value(0);
    return c;
}

// Looks for a note that was sent but has no protocol yet, so that an imported NFS-e completes it
// instead of creating a second one. Once AtualizarRetornoNF has filled protocolo_numero, the note
// is no longer found here. With several candidates the lowest id_nf is taken.
std::optional<QString> NotaSemRetorno(db::Database& db, const QString& cliente, const QString& rps, const QString& emissaoIso,
                                      const QString& emissaoBr)
{
    // The issue date is matched as text, hence the two spellings of the same date; a value stored
    // with any other layout does not match.
    const QVariant n = db.scalar(QStringLiteral("SELECT Numero FROM Rirod_NotaF WHERE Cliente = :c AND rps_NumRPS = :r "
                                                "AND rps_Enviada = 1 AND rps_DataEmissao IN (:e1, :e2) "
                                                "AND protocolo_numero IS NULL ORDER BY id_nf LIMIT 1"),
                                 {{QStringLiteral("c"), cliente},
                                  {QStringLiteral("r"), rps},
                                  {QStringLiteral("e1"), emissaoIso},
                                  {QStringLiteral("e2"), emissaoBr}});
    // No row and a row with a null Numero are both answered as nothing found.
    if (!n.isValid() || n.isNull()) return std::nullopt;
    return n.toString().trimmed();
}

// Completes an existing note with the returned data, giving Status and rps_status the same value.
// The fixed protocol text marks it as imported and the constants match those of a newly inserted
// note, apart from AtualizadoViaXML, which is set only here. A number that fits no note updates no
// row and is not reported.
void AtualizarRetornoNF(db::Database& db, const RetornoNotaNFSe& r)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_status = :s, Status = :s, rps_numero = :l, rps_CodVerificacao = :c, "
                           "protocolo_numero = 'IMPORTADO', Numero_NFSE = :f, Cidade_NFSe = 99, AtualizadoViaXML = 1 "
                           "WHERE Numero = :n"),
            {{QStringLiteral("s"), r.status},
             {QStringLiteral("l"), textoOuNulo(corteNFSe(r.numeroLote, 15))},
             {QStringLiteral("c"), r.codigoVerificacao},
             {QStringLiteral("f"), corteNFSe(r.numeroNFSe, 20)},
             {QStringLiteral("n"), r.nota}});
}

bool ServicoNFSeCadastrado(db::Database& db, const QString& codigo)
{
    // The query selects a constant, so a valid value means that a row exists, even if its other
    // columns are null.
    return db.scalar(QStringLiteral("SELECT 1 FROM rirod_lista_servico WHERE codigo_servico = :c LIMIT 1"),
                     {{QStringLiteral("c"), codigo}})
        .isValid();
}

// Adds a bare code with a fixed description and no municipality. It does not look for an existing
// row, so ServicoNFSeCadastrado has to be asked first.
void InsereServicoNFSe(db::Database& db, const QString& codigo)
{
    db.exec(QStringLiteral("INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) "
                           "VALUES (:c, 'Código Serviços NFSe', NULL)"),
            {{QStringLiteral("c"), codigo}});
}

bool MunicipioIBGECadastrado(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Municipio_ibge WHERE codigo = :c"), {{QStringLiteral("c"), codigo}})
        .isValid();
}

// Like the service insert, this makes no check of its own; MunicipioIBGECadastrado tells whether
// the code is already there.
void InsereMunicipioIBGE(db::Database& db, const QString& codigo, const QString& nome, const QString& uf)
{
    // The current time is an SQL expression of the dialect and so goes into the statement text;
    // bound as a parameter it would be a plain string.
    db.exec(QStringLiteral("INSERT INTO Rirod_Municipio_ibge (codigo, nome, uf, JMI_DATA_CADASTRO) VALUES (:c, :n, :u, %1)")
                .arg(db.dialect().now()),
            {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("u"), uf}});
}

// Writes one imported note as already sent and answered. Any change to a column, width or constant
// here has to be repeated in InsereNotasImportadasEmLote, or notes would differ by the way they
// were written.
void InsereNotaImportada(db::Database& db, const NotaImportadaNFSe& n)
{
    // An invalid date becomes NULL rather than a wrong day; a valid one is stored as the start of
    // that day. The one value fills both Data and Vencimento, so an imported note falls due on its
    // own date.
    const QVariant data = n.data.isValid() ? QVariant(n.data.startOfDay()) : QVariant();
    db.exec(QStringLiteral(
                "INSERT INTO Rirod_NotaF (Numero, Data, Vencimento, Desconto, Nome, Endereco, Endereco_Numero, "
                "Endereco_Complemento, Bairro, Cidade, UF, CEP, Pc_Pagamento, Cliente, IE, Valor, Valor_ISS, IssRetidoCliente, "
                "nfse_aliquota_iss, OBS, Status, rps_status, Valor_IR, Valor_CSLL, Valor_COFINS, Valor_PIS, Retencoes, rps_tipo, "
                "rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, "
                "rps_NL_Incentivo_Fiscal, rps_numero, protocolo_status, rps_lista_servico, protocolo_numero, tributacaom, "
                "Numero_NFSE, rps_NumRPS, rps_SerieRPS, rps_CodVerificacao, rps_DataEmissao, rps_CNAE, rps_Homologacao, "
                "rps_DataCompetencia, rps_Enviada, Erro_Conexao, Unidade, Numero_NFSE_Subst, codigo_municipio_IBGE, Cidade_NFSe) "
                "VALUES (:numero, :data, :data, :desconto, :nome, :endereco, :endnum, :endcompl, :bairro, :cidade, :uf, :cep, '', "
                ":cliente, :ie, :valor, :iss, :retido, :aliquota, :obs, :status, :status, :ir, :csll, :cofins, :pis, :retencoes, 1, "
                ":natureza, :regime, :optante, :incentivador, 1, :lote, '', :lista, 'IMPORTADO', :tributacaom, :nfse, :rps, :serie, "
                ":verificacao, :emissao, :cnae, :homologacao, :competencia, 1, 0, :unidade, :subst, :ibge, 99)"),
            {{QStringLiteral("numero"), n.numero},
             {QStringLiteral("data"), data},
             {QStringLiteral("desconto"), n.desconto.toVariant()},
             {QStringLiteral("nome"), corteNFSe(n.nome, 70)},
             {QStringLiteral("endereco"), corteNFSe(n.endereco, 60)},
             {QStringLiteral("endnum"), corteNFSe(n.enderecoNumero, 25)},
             {QStringLiteral("endcompl"), corteNFSe(n.enderecoComplemento, 50)},
             {QStringLiteral("bairro"), corteNFSe(n.bairro, 30)},
             {QStringLiteral("cidade"), corteNFSe(n.cidade, 25)},
             {QStringLiteral("uf"), corteNFSe(n.uf, 3)},
             {QStringLiteral("cep"), corteNFSe(n.cep, 9)},
             {QStringLiteral("cliente"), corteNFSe(n.cliente, 20)},
             {QStringLiteral("ie"), corteNFSe(n.ie, 30)},
             {QStringLiteral("valor"), n.valor.toVariant()},
             {QStringLiteral("iss"), n.valorIss.toVariant()},
             {QStringLiteral("retido"), n.issRetido ? 1 : 0},
             {QStringLiteral("aliquota"), n.aliquota},
             {QStringLiteral("obs"), n.obs},
             {QStringLiteral("status"), n.status},
             {QStringLiteral("ir"), n.valorIr.toVariant()},
             {QStringLiteral("csll"), n.valorCsll.toVariant()},
             {QStringLiteral("cofins"), n.valorCofins.toVariant()},
             {QStringLiteral("pis"), n.valorPis.toVariant()},
             {QStringLiteral("retencoes"), n.retencoes.toVariant()},
             {QStringLiteral("natureza"), n.naturezaOperacao},
             {QStringLiteral("regime"), n.regimeTributacao},
             {QStringLiteral("optante"), n.optanteSimples},
             {QStringLiteral("incentivador"), n.incentivadorCultural},
             {QStringLiteral("lote"), textoOuNulo(corteNFSe(n.rpsNumeroLote, 15))},
             {QStringLiteral("lista"), textoOuNulo(corteNFSe(n.rpsListaServico, 10))},
             {QStringLiteral("tributacaom"), corteNFSe(n.tributacaom, 30)},
             {QStringLiteral("nfse"), corteNFSe(n.numeroNFSe, 20)},
             {QStringLiteral("rps"), corteNFSe(n.rpsNumero, 15)},
             {QStringLiteral("serie"), corteNFSe(n.rpsSerie, 5)},
             {QStringLiteral("verificacao"), corteNFSe(n.codigoVerificacao, 255)},
             {QStringLiteral("emissao"), corteNFSe(n.dataEmissao, 19)},
             {QStringLiteral("cnae"), textoOuNulo(corteNFSe(n.cnae, 15))},
             {QStringLiteral("homologacao"), n.homologacao ? 1 : 0},
             {QStringLiteral("competencia"), corteNFSe(n.competencia, 19)},
             {QStringLiteral("unidade"), n.unidade},
             {QStringLiteral("subst"), corteNFSe(n.numeroNFSeSubstituida, 100)},
             {QStringLiteral("ibge"), corteNFSe(n.codigoMunicipioIBGE, 25)}});
}

// The quantity is fixed at 1, so one amount serves as unit price and total: an item of 250.00 is
// written as 1 x 250.00 = 250.00. The item is tied to its note by the note's number.
void InsereItemNotaImportada(db::Database& db, const ItemNotaImportada& i)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Quantidade, Descricao, Valor_Unit, Valor, A_ISS, R_ISS, R_INSS, "
                           "R_CSLL, R_IRRF, R_PIS, R_COFINS, Unidade, rps_lista_servico) "
                           "VALUES (:n, 1, :d, :v, :v, :a, :iss, :inss, :csll, :irrf, :pis, :cofins, :u, :l)"),
            {{QStringLiteral("n"), i.nota},
             {QStringLiteral("d"), i.descricao},
             {QStringLiteral("v"), i.valor.toVariant()},
             {QStringLiteral("a"), i.aliquota},
             {QStringLiteral("iss"), i.iss.toVariant()},
             {QStringLiteral("inss"), i.inss.toVariant()},
             {QStringLiteral("csll"), i.csll.toVariant()},
             {QStringLiteral("irrf"), i.irrf.toVariant()},
             {QStringLiteral("pis"), i.pis.toVariant()},
             {QStringLiteral("cofins"), i.cofins.toVariant()},
             {QStringLiteral("u"), i.unidade},
             {QStringLiteral("l"), textoOuNulo(corteNFSe(i.listaServico, 10))}});
}

// A text as the single-row insert binds it: a null string is NULL (the
// bulk insert's PostgreSQL arrays would write it empty).
QVariant textoDoLote(const QString& t) { return t.isNull() ? QVariant() : QVariant(t); }

// The bulk form of InsereNotaImportada. Values are matched to columns by position alone, so the
// column list and the add call below must be changed together and in the same order.
void InsereNotasImportadasEmLote(db::Database& db, const QList<NotaImportadaNFSe>& notas)
{
    if (notas.isEmpty()) return;
    // The columns and values of InsereNotaImportada, its constants as there.
    const QString t = QStringLiteral("TEXT"), n = QStringLiteral("NUMERIC"), i = QStringLiteral("INTEGER"),
                  ts = QStringLiteral("TIMESTAMP");
    db::BulkInsert b(db, QStringLiteral("Rirod_NotaF"),
                     {{QStringLiteral("Numero"), i}, {QStringLiteral("Data"), ts}, {QStringLiteral("Vencimento"), ts},
                      {QStringLiteral("Desconto"), n}, {QStringLiteral("Nome"), t}, {QStringLiteral("Endereco"), t},
                      {QStringLiteral("Endereco_Numero"), t}, {QStringLiteral("Endereco_Complemento"), t},
                      {QStringLiteral("Bairro"), t}, {QStringLiteral("Cidade"), t}, {QStringLiteral("UF"), t},
                      {QStringLiteral("CEP"), t}, {QStringLiteral("Cliente"), t}, {QStringLiteral("IE"), t},
                      {QStringLiteral("Valor"), n}, {QStringLiteral("Valor_ISS"), n}, {QStringLiteral("IssRetidoCliente"), i},
                      {QStringLiteral("nfse_aliquota_iss"), n}, {QStringLiteral("OBS"), t}, {QStringLiteral("Status"), i},
                      {QStringLiteral("rps_status"), i}, {QStringLiteral("Valor_IR"), n}, {QStringLiteral("Valor_CSLL"), n},
                      {QStringLiteral("Valor_COFINS"), n}, {QStringLiteral("Valor_PIS"), n}, {QStringLiteral("Retencoes"), n},
                      {QStringLiteral("rps_natureza_operacao"), i}, {QStringLiteral("rps_regime_tributacao"), i},
                      {QStringLiteral("rps_optante_simples"), i}, {QStringLiteral("rps_incentivador_cultural"), i},
                      {QStringLiteral("rps_numero"), t}, {QStringLiteral("rps_lista_servico"), t},
                      {QStringLiteral("tributacaom"), t}, {QStringLiteral("Numero_NFSE"), t}, {QStringLiteral("rps_NumRPS"), t},
                      {QStringLiteral("rps_SerieRPS"), t}, {QStringLiteral("rps_CodVerificacao"), t},
                      {QStringLiteral("rps_DataEmissao"), t}, {QStringLiteral("rps_CNAE"), t},
                      {QStringLiteral("rps_Homologacao"), i}, {QStringLiteral("rps_DataCompetencia"), t},
                      {QStringLiteral("Unidade"), t}, {QStringLiteral("Numero_NFSE_Subst"), t},
                      {QStringLiteral("codigo_municipio_IBGE"), t}},
                     500);
    // Fixed columns take SQL text, not values, which is why a text constant carries its own quotes
    // inside the string. They repeat the literals of the single insert and are not part of the
    // added rows.
    b.fixedColumn(QStringLiteral("Pc_Pagamento"), QStringLiteral("''"));
    b.fixedColumn(QStringLiteral("rps_tipo"), QStringLiteral("1"));
    b.fixedColumn(QStringLiteral("rps_NL_Incentivo_Fiscal"), QStringLiteral("1"));
    b.fixedColumn(QStringLiteral("protocolo_status"), QStringLiteral("''"));
    b.fixedColumn(QStringLiteral("protocolo_numero"), QStringLiteral("'IMPORTADO'"));
    b.fixedColumn(QStringLiteral("rps_Enviada"), QStringLiteral("1"));
    b.fixedColumn(QStringLiteral("Erro_Conexao"), QStringLiteral("0"));
    b.fixedColumn(QStringLiteral("Cidade_NFSe"), QStringLiteral("99"));
    for (const NotaImportadaNFSe& x : notas) {
        const QVariant data = x.data.isValid() ? QVariant(x.data.startOfDay()) : QVariant();
        // Date and status appear twice in a row because each fills two neighbouring columns: Data
        // and Vencimento, Status and rps_status. Dropping one would shift every value after it by
        // a column.
        b.add({textoDoLote(x.numero), data, data, x.desconto.toVariant(), textoDoLote(corteNFSe(x.nome, 70)), textoDoLote(corteNFSe(x.endereco, 60)),
               textoDoLote(corteNFSe(x.enderecoNumero, 25)), textoDoLote(corteNFSe(x.enderecoComplemento, 50)), textoDoLote(corteNFSe(x.bairro, 30)),
               textoDoLote(corteNFSe(x.cidade, 25)), textoDoLote(corteNFSe(x.uf, 3)), textoDoLote(corteNFSe(x.cep, 9)), textoDoLote(corteNFSe(x.cliente, 20)), textoDoLote(corteNFSe(x.ie, 30)),
               x.valor.toVariant(), x.valorIss.toVariant(), x.issRetido ? 1 : 0, x.aliquota, textoDoLote(x.obs), x.status, x.status,
               x.valorIr.toVariant(), x.valorCsll.toVariant(), x.valorCofins.toVariant(), x.valorPis.toVariant(),
               x.retencoes.toVariant(), x.naturezaOperacao, x.regimeTributacao, x.optanteSimples, x.incentivadorCultural,
               textoOuNulo(corteNFSe(x.rpsNumeroLote, 15)), textoOuNulo(corteNFSe(x.rpsListaServico, 10)),
               textoDoLote(corteNFSe(x.tributacaom, 30)), textoDoLote(corteNFSe(x.numeroNFSe, 20)), textoDoLote(corteNFSe(x.rpsNumero, 15)), textoDoLote(corteNFSe(x.rpsSerie, 5)),
               textoDoLote(corteNFSe(x.codigoVerificacao, 255)), textoDoLote(corteNFSe(x.dataEmissao, 19)), textoOuNulo(corteNFSe(x.cnae, 15)),
               x.homologacao ? 1 : 0, textoDoLote(corteNFSe(x.competencia, 19)), textoDoLote(x.unidade), textoDoLote(corteNFSe(x.numeroNFSeSubstituida, 100)),
               textoDoLote(corteNFSe(x.codigoMunicipioIBGE, 25))});
    }
    b.finish();
}

// Computes the NFS-e columns of a note from the data that was inserted, without reading the row
// back. The cuts must therefore equal those of the inserts, or the result would differ from what
// the table holds.
invoices::NotaEscritaNFSe ColunasNFSeNotaImportada(const NotaImportadaNFSe& n)
{
    invoices::NotaEscritaNFSe c;
    const QString ibge = corteNFSe(n.codigoMunicipioIBGE, 25).trimmed();
    // An empty municipality code falls back to the constant that the inserts put in Cidade_NFSe.
    c.municipio = ibge.isEmpty() ? QStringLiteral("99") : ibge; // Cidade_NFSe as written
    c.codVerificacao = corteNFSe(n.codigoVerificacao, 255).trimmed();
    c.dataEmissao = corteNFSe(n.dataEmissao, 19).trimmed();
    // Taken from the lot number, not from the RPS number: the inserts store rpsNumeroLote in
    // rps_numero, while rpsNumero goes to rps_NumRPS.
    c.rpsNumero = corteNFSe(n.rpsNumeroLote, 15).trimmed();
    return c;
}

// The bulk form of InsereItemNotaImportada, again matched by position. The amount is added twice,
// for Valor_Unit and Valor, which agrees with the fixed quantity of 1 below.
void InsereItensNotaImportadaEmLote(db::Database& db, const QList<ItemNotaImportada>& itens)
{
    if (itens.isEmpty()) return;
    const QString t = QStringLiteral("TEXT"), n = QStringLiteral("NUMERIC");
    db::BulkInsert b(db, QStringLiteral("Rirod_NotaFDet"),
                     {{QStringLiteral("Numero"), t}, {QStringLiteral("Descricao"), t}, {QStringLiteral("Valor_Unit"), n},
                      {QStringLiteral("Valor"), n}, {QStringLiteral("A_ISS"), n}, {QStringLiteral("R_ISS"), n},
                      {QStringLiteral("R_INSS"), n}, {QStringLiteral("R_CSLL"), n}, {QStringLiteral("R_IRRF"), n},
                      {QStringLiteral("R_PIS"), n}, {QStringLiteral("R_COFINS"), n}, {QStringLiteral("Unidade"), t},
                      {QStringLiteral("rps_lista_servico"), t}},
                     1000);
    b.fixedColumn(QStringLiteral("Quantidade"), QStringLiteral("1"));
    for (const ItemNotaImportada& i : itens)
        b.add({textoDoLote(i.nota), textoDoLote(i.descricao), i.valor.toVariant(), i.valor.toVariant(), i.aliquota, i.iss.toVariant(), i.inss.toVariant(),
               i.csll.toVariant(), i.irrf.toVariant(), i.pis.toVariant(), i.cofins.toVariant(), textoDoLote(i.unidade),
               textoOuNulo(corteNFSe(i.listaServico, 10))});
    b.finish();
}

// Marks the replaced note with status 4 and moves its receivables to the new one: with 120
// replaced by 135, entries of type R numbered 120 become 135. Other entry types with that number
// stay, since the number may mean something else there. Both updates belong in one transaction, or
// the receivables could stay behind on a replaced note.
void SubstituiNotaImportada(db::Database& db, const QString& substituida, const QString& nova)
{
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 4, rps_status = 4 WHERE Numero = :n"), {{QStringLiteral("n"), substituida}});
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = :nova WHERE NumNf = :n AND Tipo = 'R'"),
            {{QStringLiteral("nova"), nova}, {QStringLiteral("n"), substituida}});
}

// Registers the client of an imported note as an active client. One name fills both Nome and
// Razao, so LeIndiceClientesNFSe later finds it under its first 100 characters. The code is cut to
// 20, the same width as the note's Cliente column, which keeps the two equal. Whether the code
// already exists must be settled before the call.
void InsereClienteImportado(db::Database& db, const ClienteImportadoNFSe& c)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Dt_cad, Nome, Razao, Endereco, Bairro, codigo_municipio, Cep, UF, "
                           "Inscricao, InscricaoM, E_mail, Status, Fone1, Numero, Complemento, Short_code, TipoCF) "
                           "VALUES (:c, %1, :n, :n, :e, :b, :m, :cep, :uf, :ie, :im, :mail, 'Ativo', :fone, :num, :compl, :sc, 'C')")
                .arg(db.dialect().now()),
            {{QStringLiteral("c"), corteNFSe(c.codigo, 20)},
             {QStringLiteral("n"), corteNFSe(c.nome, 100)},
             {QStringLiteral("e"), corteNFSe(c.endereco, 90)},
             {QStringLiteral("b"), corteNFSe(c.bairro, 25)},
             {QStringLiteral("m"), textoOuNulo(corteNFSe(c.codigoMunicipio, 10))},
             {QStringLiteral("cep"), corteNFSe(c.cep, 9)},
             {QStringLiteral("uf"), corteNFSe(c.uf, 2)},
             {QStringLiteral("ie"), corteNFSe(c.inscricao, 50)},
             {QStringLiteral("im"), corteNFSe(c.inscricaoMunicipal, 50)},
             {QStringLiteral("mail"), corteNFSe(c.email, 255)},
             {QStringLiteral("fone"), corteNFSe(c.fone, 30)},
             {QStringLiteral("num"), corteNFSe(c.numero, 10)},
             {QStringLiteral("compl"), corteNFSe(c.complemento, 60)},
             {QStringLiteral("sc"), c.shortCode}});
}

} // namespace lavrix::expenses
