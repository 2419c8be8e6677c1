/*
 * Keeps no state between calls: each function gets the database handle or plain structs and
 * answers with a value, a message or written rows. Inactivation takes two steps, one counting the
 * links and one turning the counts into warnings and a refusal, so the decision itself needs no
 * database. The search gathers conditions into one statement and returns its text and bound values
 * for the caller to run. The refusal of a new code must be asked before the code change, which
 * does not check again. The cost import turns each sheet row into typed values and writes it in
 * its own transaction.
 */
#include "registries/rules/advogado_regras.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "registries/rename/trocacodigoregistros.h"
#include "platform/text/texthelpers.h"

#include <cmath>

namespace lavrix::registries {

using db::SqlCondition;

namespace {

using ::lavrix::text::s;

// Case- and accent-insensitive "contains" and "begins with".
SqlCondition contem(const QString& expr, const QString& t)
{
    // The column is folded in SQL and the pattern in C++, because both sides must be folded alike
    // to match. The typed text is escaped before the outer % signs are added; escaped afterwards,
    // those wildcards would be searched for literally.
    return SqlCondition(QStringLiteral("fold(") + expr + QStringLiteral(") LIKE ? ESCAPE '\\'"),
                        {db::fold(QLatin1Char('%') + db::escapeLike(t) + QLatin1Char('%'))});
}
// With the wildcard only at the end, "sao" finds "São Paulo" but not a city that has the word
// further on.
SqlCondition comeca(const QString& expr, const QString& t)
{
    return SqlCondition(QStringLiteral("fold(") + expr + QStringLiteral(") LIKE ? ESCAPE '\\'"),
                        {db::fold(db::escapeLike(t) + QLatin1Char('%'))});
}

int contagem(db::Database& db, const QString& sql, const db::Params& p)
{
    return db.scalar(sql, p).toInt();
}

// Reads alias A from the enclosing statement, so it fits only where Rirod_Advogado is named A.
// Rows without dt_salario are passed over, and the result is NULL when no dated row is left.
const QString kCargoAtual = QStringLiteral(
    "(SELECT D.cargo FROM rirod_advogado_dados D WHERE D.advogado = A.Codigo AND D.dt_salario IS NOT NULL "
    "ORDER BY D.dt_salario DESC LIMIT 1)");
const QString kSalarioAtual = QStringLiteral(
    "(SELECT D.salario FROM rirod_advogado_dados D WHERE D.advogado = A.Codigo AND D.dt_salario IS NOT NULL "
    "ORDER BY D.dt_salario DESC LIMIT 1)");

} // namespace

// ---- Inactivation and roulette ------------------------------------------

VinculosInativacao ContaVinculosInativacao(db::Database& db, const QString& codigo)
{
    VinculosInativacao v;
    const db::Params p{{QStringLiteral("c"), codigo}};
    if (db.tableExists(QStringLiteral("Rirod_agenda_table")))
        v.prazos = contagem(db, QStringLiteral("SELECT COUNT(*) FROM Rirod_agenda_table WHERE Advogado = :c AND Status <> 1"), p);
    if (db.tableExists(QStringLiteral("rirod_workflow")))
        v.workflows = contagem(db, QStringLiteral("SELECT COUNT(*) FROM rirod_workflow WHERE advogado = :c"), p);
    if (db.tableExists(QStringLiteral("Rirod_Pastas"))) {
        QString cond = QStringLiteral("Advogado = :c");
        // Naming an absent column would make the whole statement fail, so the partner is matched
        // only where the column exists. The parentheses keep the OR from swallowing the Status
        // test that follows.
        if (db.columnExists(QStringLiteral("Rirod_Pastas"), QStringLiteral("AdvogadoSocio")))
            cond = QStringLiteral("(Advogado = :c OR AdvogadoSocio = :c)");
        // COALESCE makes a folder with a NULL Status count as active; a bare <> would give NULL
        // and drop it.
        v.pastas = contagem(db,
                            QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE ") + cond +
                                QStringLiteral(" AND COALESCE(Status, '') <> 'Inativa'"),
                            p);
    }
    if (db.tableExists(QStringLiteral("Rirod_CliSetorAdv"))) {
        // Only the columns that exist join the OR. With none of them the count is skipped, since
        // the WHERE would have nothing after it, and clienteSetor stays false.
        QStringList cols;
        for (const char* c : {"Cod_Advogado", "Cod_Socio", "Cod_Escritorio"})
            if (db.columnExists(QStringLiteral("Rirod_CliSetorAdv"), QLatin1String(c)))
                cols << QLatin1String(c) + QStringLiteral(" = :c");
        if (!cols.isEmpty())
            v.clienteSetor = contagem(db,
                                      QStringLiteral("SELECT COUNT(*) FROM Rirod_CliSetorAdv WHERE ") +
                                          cols.join(QStringLiteral(" OR ")),
                                      p) > 0;
    }
    return v;
}

DecisaoInativacao DecideInativacao(const VinculosInativacao& v, bool permiteInativarAdvogado)
{
    DecisaoInativacao d;
    if (v.prazos > 0)
        d.avisos << s("Atenção! Existe(m) prazo(s) ativo(s) para este advogado, certifique que todos estes serão "
                      "atendidos em suas respectivas datas com a inativação do advogado.");
    if (v.workflows > 0)
        d.avisos << s("Atenção! Existe(m) Workflow movimentação(ões) de contrato ativo(s) para este advogado, "
                      "certifique que todos estes serão atendidos em suas respectivas datas com a inativação do "
                      "advogado.");
    if (v.pastas > 0)
        d.avisos << s("Atenção! Existe(m) pasta(s) ativa(s) para este advogado, certifique que todos estas serão "
                      "atendidas em suas respectivas datas com a inativação do advogado.");
    // Settled before the client-sector notice is added, so that link alone cannot refuse the save.
    // With prazos = 2 and clienteSetor set, the flag on gives one warning and a refusal; the flag
    // off gives two warnings and no refusal.
    d.recusa = permiteInativarAdvogado && !d.avisos.isEmpty();
    if (!d.recusa && v.clienteSetor)
        d.avisos << s("Atenção! O Advogado está vinculado na aba Advogado/Setor de Custo do cadastro de cliente, "
                      "favor excluir o registro.");
    return d;
}

bool BloqueioRoleta(db::Database& db, const QString& codigo, const QString& statusAntigo, const QString& statusNovo)
{
    // Only a change away from "Ativo" can empty a group, so every other save skips the query.
    if (statusAntigo != QLatin1String("Ativo") || statusNovo == statusAntigo) return false;
    // Members are users (Rirod_SecUsers.JS_Codigo); a user is a lawyer by
    // the lawyer code in its CPFCGC.
    const QString membros = QStringLiteral(
        "FROM Rirod_SecUsers U JOIN Rirod_Sistema S ON S.Codigo = U.JS_Codigo "
        "JOIN Rirod_Advogado A ON A.Codigo = S.CPFCGC WHERE U.SecGU_SecG_id = G.SecG_id");
    // The count reads the stored status, so this has to run before the new one is written, while
    // the lawyer still counts as active. A result of 1 then means nobody else is left in the
    // group; with 2 active lawyers nothing is blocked. DISTINCT keeps a lawyer with two users in
    // the group from counting as two.
    return contagem(db,
                    QStringLiteral("SELECT COUNT(*) FROM Rirod_Sec_Grupos G WHERE G.ParticipaRoleta = 1 AND G.Inativo = 0 "
                                   "AND EXISTS (SELECT 1 ") +
                        membros + QStringLiteral(" AND A.Codigo = :c) AND (SELECT COUNT(DISTINCT A.Codigo) ") + membros +
                        QStringLiteral(" AND A.Status = 'Ativo') = 1"),
                    {{QStringLiteral("c"), codigo}}) > 0;
}

// ---- Search -------------------------------------------------------------

QString ConsultaTiposServico()
{
    // Codes ending in "." are groups: "03." is left out while "03.01" stays. Codigo settles the
    // order between equal descriptions.
    return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE UsarOS = 1 AND Codigo NOT LIKE '%.' "
                          "ORDER BY Descricao, Codigo");
}

ConsultaAdvogados MontaPesquisaAdvogados(const FiltrosAdvogado& f)
{
    // An empty filter adds no condition, and all those added must hold together. The values are
    // positional, so statement and parameters have to come from the same combined condition.
    QList<SqlCondition> c;
    if (f.nenhum) c << SqlCondition(QStringLiteral("1 = 0"));
    if (!f.nome.isEmpty()) c << contem(QStringLiteral("A.Nome"), f.nome);
    if (!f.razao.isEmpty()) c << contem(QStringLiteral("A.Razao"), f.razao);
    if (!f.uf.isEmpty()) c << comeca(QStringLiteral("A.UF"), f.uf);
    if (!f.cidade.isEmpty()) c << comeca(QStringLiteral("A.Cidade"), f.cidade);
    if (!f.codigo.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("A.Codigo"), f.codigo);
    if (!f.status.isEmpty()) c << SqlCondition::equals(QStringLiteral("A.Status"), f.status);
    if (!f.unidade.isEmpty()) {
        // A group code (ending in ".") takes the units under it; a leaf only itself.
        SqlCondition u = f.unidade.endsWith(QLatin1Char('.'))
                             ? SqlCondition::startsWith(QStringLiteral("A.Unidade"), f.unidade)
                             : SqlCondition::equals(QStringLiteral("A.Unidade"), f.unidade);
        // The OR is folded into the unit condition before it joins the list, so a lawyer without a
        // unit still has to meet the other filters.
        if (f.incluiSemUnidade) u = u || SqlCondition(QStringLiteral("COALESCE(A.Unidade, '') = ''"));
        c << u;
    }
    if (!f.grupo.isEmpty()) c << SqlCondition::equals(QStringLiteral("A.GrupoAdv"), f.grupo);
    // A range counts only with both ends valid; one date alone does not filter. BETWEEN includes
    // both end days.
    if (f.entradaDe.isValid() && f.entradaAte.isValid())
        c << SqlCondition(QStringLiteral("A.dt_entrada BETWEEN ? AND ?"), {f.entradaDe, f.entradaAte});
    if (f.saidaDe.isValid() && f.saidaAte.isValid())
        c << SqlCondition(QStringLiteral("A.dt_saida BETWEEN ? AND ?"), {f.saidaDe, f.saidaAte});
    if (!f.cargo.isEmpty()) c << contem(kCargoAtual, f.cargo);
    if (f.operador != OperadorSalario::Nenhum && f.salario1) {
        // With COALESCE a lawyer without a salary is found by "less than 1000", as 0. Without it
        // the comparison gives NULL and the lawyer is left out under every operator, even
        // "different".
        const QString sal =
            f.salarioNuloComoZero ? QStringLiteral("COALESCE(") + kSalarioAtual + QStringLiteral(", 0)") : kSalarioAtual;
        const QVariant v1 = QVariant::fromValue(*f.salario1);
        switch (f.operador) {
        case OperadorSalario::Igual: c << SqlCondition(sal + QStringLiteral(" = ?"), {v1}); break;
        case OperadorSalario::Diferente: c << SqlCondition(sal + QStringLiteral(" <> ?"), {v1}); break;
        case OperadorSalario::Maior: c << SqlCondition(sal + QStringLiteral(" > ?"), {v1}); break;
        case OperadorSalario::Menor: c << SqlCondition(sal + QStringLiteral(" < ?"), {v1}); break;
        // Without the second amount no salary condition is added at all, rather than an open
        // range.
        case OperadorSalario::Entre:
            if (f.salario2)
                c << SqlCondition(sal + QStringLiteral(" BETWEEN ? AND ?"), {v1, QVariant::fromValue(*f.salario2)});
            break;
        case OperadorSalario::Nenhum: break;
        }
    }
    if (f.somenteCorrespondentes) c << SqlCondition(QStringLiteral("A.Correspondente = 1"));
    if (f.somenteBackOffice) c << SqlCondition(QStringLiteral("A.RecebeOSBackOffice = 1"));
    const SqlCondition todas = SqlCondition::allOf(c);
    // Names and statuses repeat, so the code is the last key and keeps the order of equal rows
    // stable.
    QString ordem = QStringLiteral("A.Codigo");
    if (f.ordem == FiltrosAdvogado::Ordem::Nome) ordem = QStringLiteral("A.Nome, A.Codigo");
    else if (f.ordem == FiltrosAdvogado::Ordem::Status) ordem = QStringLiteral("A.Status, A.Codigo");
    ConsultaAdvogados r;
    // The fixed "1 = 1" lets the conditions be appended as an AND clause. The subqueries in the
    // SELECT list hold no "?", so they do not shift the positional values.
    r.sql = QStringLiteral("SELECT A.*, ST.Descricao AS DescSetor, G.Descricao AS DescGrupo, ") + kCargoAtual +
            QStringLiteral(" AS CargoAtual, ") + kSalarioAtual +
            QStringLiteral(" AS SalarioAtual FROM Rirod_Advogado A "
                           "LEFT JOIN Rirod_Setor ST ON ST.Codigo = A.Setor "
                           "LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv WHERE 1 = 1") +
            todas.andClause() + QStringLiteral(" ORDER BY ") + ordem;
    r.params = todas.params();
    return r;
}

// ---- Code change --------------------------------------------------------

std::optional<QString> RecusaNovoCodigoAdvogado(db::Database& db, const QString& novo)
{
    // A code of 14 characters passes and one of 15 is refused, before the database is asked.
    if (novo.size() > TamanhoCodigoAdvogado)
        return s("O tamanho máximo do código é de ") + QString::number(TamanhoCodigoAdvogado) + s(" caracteres!");
    // The lawyer's own current code is also found here, so "changing" a code to itself is refused
    // as already registered.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), novo}})
            .toInt() > 0)
        return s("Código já cadastrado!");
    return std::nullopt;
}

void TrocaCodigoAdvogado(db::Database& db, const QString& antigo, const QString& novo)
{
    // Covers both the lawyer's row and the columns that refer to it. An exception from either step
    // leaves the scope before the commit, so no reference is left pointing at a code that is gone.
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_Advogado SET Codigo = :novo WHERE Codigo = :antigo"),
            {{QStringLiteral("novo"), novo}, {QStringLiteral("antigo"), antigo}});
    Tr_Troca_Codigo_Advogado(db, antigo, novo);
    t.commit();
}

// ---- Audit --------------------------------------------------------------

QList<LinhaAuditoria> AuditoriaGravacao(const DadosAuditoria& d, bool insercao, bool multiplasMoedas)
{
    QList<LinhaAuditoria> r;
    if (multiplasMoedas) return r;
    if (insercao) {
        r.append({QStringLiteral("Inserir"), d.codigo, d.nome, d.razao, d.hora});
        return r;
    }
    // Here par1 and par2 carry the two statuses instead of code and name, and the amount stays
    // empty. An edit from "Ativo" to another status gives two rows, this one first; an edit that
    // keeps the status gives only "Gravar".
    if (d.statusAntigo != d.statusNovo)
        r.append({QStringLiteral("Alterar"), d.statusAntigo, d.statusNovo, d.nome, Currency()});
    r.append({QStringLiteral("Gravar"), d.codigo, d.nome, d.razao, d.hora});
    return r;
}

// ---- Sector allocation --------------------------------------------------

std::optional<QString> ConfereAlocacao(const AlocacaoSetor& a)
{
    // The first failing check decides the message, so a blank sector is reported even when the
    // hours are missing too.
    if (a.setor.trimmed().isEmpty()) return s("Deve ser informado um Setor de Custo.");
    // Compared only when both dates are given, so an allocation still open passes. Leaving on the
    // day of entry passes as well.
    if (a.saida.isValid() && a.entrada.isValid() && a.saida < a.entrada)
        return s("A data de saída do setor deve ser posterior à data de entrada.");
    // This test must come before the next line, which dereferences the optional. Exactly 24 hours
    // pass.
    if (!a.horasDia) return s("É necessário cadastrar as horas trabalhadas por dia nesse setor.");
    if (*a.horasDia > 24) return s("As horas trabalhadas por dia em um setor não podem ultrapassar 24 horas.");
    if (a.percentExterno && (*a.percentExterno < 0 || *a.percentExterno > 100))
        return s("O percentual de alocação externa deve estar entre 0 e 100.");
    return std::nullopt;
}

// ---- Cost spreadsheet ---------------------------------------------------

namespace {

using spreadsheet::Cell;

// Raised for a fault in one sheet row; the import's catch turns its text into that row's error
// message.
struct ErroLinha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers an invalid date for an empty cell or unreadable text instead of throwing; the import
// tests for it and reports the row.
QDate dataDaCelula(const Cell& c)
{
    switch (c.type) {
    case Cell::Type::Date: return c.date;
    case Cell::Type::Number: return spreadsheet::dateFromSerial(c.number);
    case Cell::Type::Text: {
        const QString t = c.text.trimmed();
        // The strict two-digit form is tried first, then the short one, so "05/03/2024" and
        // "5/3/2024" both give 5 March 2024.
        for (const char* f : {"dd/MM/yyyy", "d/M/yyyy"}) {
            const QDate d = QDate::fromString(t, QLatin1String(f));
            if (d.isValid()) return d;
        }
        return {};
    }
    case Cell::Type::Empty: return {};
    }
    return {};
}

// An empty cell is a cost of zero, not an error; text that does not parse as a Brazilian amount
// fails the row. The message is stored as UTF-8, which the import's catch decodes again.
Currency valorDaCelula(const Cell& c)
{
    if (c.type == Cell::Type::Number) return Currency::fromDouble(c.number);
    if (c.isEmpty()) return Currency();
    const QString t = c.text.trimmed();
    if (auto v = Currency::parseBr(t)) return *v;
    throw ErroLinha(("Valor inválido: " + t).toStdString());
}

// The caller must look at ok, because 0 is also what a failure returns. A cell holding 3.0 gives
// 3, while 3.5 or empty text leaves ok false.
int inteiroDaCelula(const Cell& c, bool& ok)
{
    ok = false;
    if (c.type == Cell::Type::Number) {
        // A whole number an int holds; any other is no month or year.
        ok = std::floor(c.number) == c.number && std::fabs(c.number) < 1e9;
        return ok ? int(c.number) : 0;
    }
    return c.text.trimmed().toInt(&ok);
}

QString codigoDaCelula(const Cell& c) { return c.isEmpty() ? QString() : c.text.trimmed(); }

} // namespace

ResultadoImportacao ImportaCustos(db::Database& db, const spreadsheet::Sheet& planilha, LayoutCustos layout,
                                  bool substituir)
{
    ResultadoImportacao r;
    const bool marvik = layout == LayoutCustos::Marvik;
    // The last valid date read so far, kept across rows so that an error on a row with an
    // unreadable date can still show roughly where in the sheet it lies.
    QDate ultimaData;
    for (int linha = marvik ? 0 : 1; linha < planilha.rows(); ++linha) {
        const QString advogado = codigoDaCelula(planilha.cell(linha, 0));
        bool vazia = true;
        // A row is skipped silently only when all four cells are empty; one filled cell is enough
        // for it to be processed and, if need be, reported.
        for (int c = 0; c < 4; ++c) vazia = vazia && planilha.cell(linha, c).isEmpty();
        if (vazia) continue;
        QDate data;
        try {
            if (marvik) {
                bool okMes = false;
                bool okAno = false;
                const int mes = inteiroDaCelula(planilha.cell(linha, 1), okMes);
                const int ano = inteiroDaCelula(planilha.cell(linha, 2), okAno);
                // Month 3 and year 2024 become 1 March 2024. A month such as 13 makes the date
                // invalid and fails the row below.
                if (okMes && okAno) data = QDate(ano, mes, 1);
            } else {
                data = dataDaCelula(planilha.cell(linha, 1));
            }
            if (!data.isValid()) throw ErroLinha("Data inválida");
            ultimaData = data;
            Currency fixo;
            Currency indireto;
            if (marvik) {
                fixo = valorDaCelula(planilha.cell(linha, 3));
            } else {
                fixo = valorDaCelula(planilha.cell(linha, 2));
                indireto = valorDaCelula(planilha.cell(linha, 3));
            }
            // Opened after the cells are parsed, so a bad date or amount never reaches the
            // database. The throw for an unknown lawyer leaves this scope without a commit.
            db::Transaction t(db);
            if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = :a"),
                          {{QStringLiteral("a"), advogado}})
                    .toInt() == 0)
                throw ErroLinha("Advogado inexistente");
            const db::Params p{{QStringLiteral("a"), advogado},
                               {QStringLiteral("d"), data},
                               {QStringLiteral("f"), QVariant::fromValue(fixo)},
                               {QStringLiteral("i"), QVariant::fromValue(indireto)}};
            // Lawyer and date together identify a cost. A pair repeated within the sheet finds the
            // row its first occurrence wrote, and is then replaced or ignored according to
            // substituir.
            const bool existe =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CustoAdv WHERE advogado = :a AND data = :d"), p)
                    .toInt() > 0;
            if (!existe) {
                db.exec(QStringLiteral("INSERT INTO Rirod_CustoAdv (advogado, data, custo_fixo, custo_indireto) "
                                       "VALUES (:a, :d, :f, :i)"),
                        p);
                ++r.inseridas;
            } else if (substituir) {
                // The Marvik layout has no indirect cost, so its update leaves the stored
                // custo_indireto alone; writing the zero held in p would erase it.
                db.exec(marvik ? QStringLiteral("UPDATE Rirod_CustoAdv SET custo_fixo = :f WHERE advogado = :a AND data = :d")
                               : QStringLiteral("UPDATE Rirod_CustoAdv SET custo_fixo = :f, custo_indireto = :i "
                                                "WHERE advogado = :a AND data = :d"),
                        p);
                ++r.substituidas;
            } else {
                ++r.ignoradas;
            }
            t.commit();
        } catch (const std::exception& e) {
            const QDate mostrada = data.isValid() ? data : ultimaData;
            r.erros << s("Erro ao processar a linha ") + QString::number(linha + 1) + QStringLiteral(". ") +
                           QString::fromUtf8(e.what()) + QStringLiteral(". ") + s(" Advogado: ") + advogado +
                           s(" Data: ") + mostrada.toString(QStringLiteral("dd/MM/yyyy"));
        }
    }
    return r;
}

// The captions take row 0, which the default layout's import skips, and the columns stand in the
// order that import reads them.
void GeraPlanilhaModelo(const QString& caminho)
{
    spreadsheet::XlsxWriter w(caminho);
    auto& planilha = w.addSheet();
    const QStringList titulos{QStringLiteral("ADVOGADO"), QStringLiteral("DATA"), QStringLiteral("CUSTO_FIXO"),
                              QStringLiteral("CUSTO_INDIRETO")};
    const QString valor = QStringLiteral("#,##0.00_);(#,##0.00)");
    // The text format keeps a typed code such as "007" from becoming the number 7.
    planilha.setColumnFormat(0, 18, QStringLiteral("@"));
    planilha.setColumnFormat(1, 12, QStringLiteral("dd/mm/yyyy"));
    planilha.setColumnFormat(2, 16, valor);
    planilha.setColumnFormat(3, 18, valor);
    for (int c = 0; c < titulos.size(); ++c) planilha.writeHeader(0, c, titulos.at(c));
    w.close();
}

} // namespace lavrix::registries
