/*
 * Keeps the rules that tie labour-case fields to lists, spells out the length of a period, and
 * finds which labour data a movement code still demands of a folder. Rule rows read by
 * LeRegrasTrabalhistas go to RegraDoCampo, which picks the one for a field, and SqlListaRegra
 * turns its type into a statement. RequisitosTrabalhistasFaltando matches the names stored for a
 * movement against the constant tables here, and MensagemRequisitosTrabalhistas joins its answer
 * into one text.
 */
#include "folders_quick/labour/regrastrabalhista.h"

#include "platform/db/query.h"

#include <algorithm>
#include <cmath>

namespace lavrix::folders_quick {

namespace {

struct ColunaRotulo {
    const char* coluna;
    const char* rotulo;
};

// The labelled columns of Rirod_Trabalhista, in the table's order.
const ColunaRotulo kColunas[] = {
    {"codigo_tipo_contratacao", "Tipo de Contrato"},
    {"codigo_empregador", "Empregador"},
    {"codigo_contratoativo", "Contrato Ativo"},
    {"numero_matricula", "Númrero Matrícula"},
    {"data_admissao", "Data Admissão"},
    {"data_demissao", "Data Demissão"},
    {"codigo_perito", "Perito"},
    {"codigo_peritomedico", "Perito Médico"},
    {"codigo_peritoengenheiro", "Perito Engenheiro"},
    {"codigo_peritocontabil", "Perito Contábil"},
    {"codigo_laudo", "Laudo"},
    {"codigo_laudomedico", "Laudo Médico"},
    {"codigo_laudoengenheiro", "Laudo Engenheiro"},
    {"valor_total", "Valor Total"},
    {"valor_liquido", "Valor Líquido"},
    {"codigo_caracterizacao", "Caracterização"},
    {"nexo", "Nexo"},
    {"responsabilidade", "Responsabilidade"},
    {"codigo_capacidadelaboral", "Capacidade Laboral"},
    {"codigo_juiz_primeirainsta", "Juiz 1º Instância"},
    {"codigo_relator_segundainsta", "Relator Segunda Instância"},
    {"codigo_relator_TS", "Relator TS"},
    {"codigo_relator_STF", "Relator STF"},
};

// The columns for which ColunaDeParte answers true. Each one also stands in kColunas.
const char* const kColunasParte[] = {"codigo_empregador",         "codigo_perito",
                                     "codigo_peritomedico",       "codigo_peritoengenheiro",
                                     "codigo_peritocontabil",     "codigo_juiz_primeirainsta",
                                     "codigo_relator_segundainsta", "codigo_relator_STF",
                                     "codigo_relator_TS"};

// What each list key demands: a row of the table for the folder's id_pasta
// (witnesses of one side).
struct ExigenciaLista {
    const char* chave;
    const char* tabela;
    // Appended straight after ":id" in the count, so it is either empty or starts with a blank and
    // AND.
    const char* condicao;
    const char* texto; // what the folder is told when the list is empty
};
// The keys are the same six as in ChavesListasTrabalhistas. A key added there but not here is
// skipped by RequisitosTrabalhistasFaltando and demands nothing.
const ExigenciaLista kExigencias[] = {
    {"_cad_funcao", "Rirod_Trabalhista_Funcoes", "", "Cadastro de função não realizado, favor cadastrar."},
    {"_cad_horarios", "Rirod_Trabalhista_Horario", "", "Cadastro de horários não realizado, favor cadastrar."},
    {"_cad_test_reclamante", "Rirod_Trabalhista_Testemunhas", " AND tipo = 0",
     "Cadastro de testemunha reclamante não realizado, favor cadastrar."},
    {"_cad_test_reclamada", "Rirod_Trabalhista_Testemunhas", " AND tipo = 1",
     "Cadastro de testemunha reclamada não realizado, favor cadastrar."},
    {"_cad_agentes_insal", "Rirod_Trabalhista_AgentesInsalu", "",
     "Cadastro de Agentes Insalubres não realizado, favor cadastrar."},
    {"_cad_agentes_peric", "Rirod_Trabalhista_AgentesPeric", "",
     "Cadastro de Agentes Periculosos não realizado, favor cadastrar."},
};

QString entreAspas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// Zero gives an empty text, which Permanencia tests to decide on separators. Otherwise the part
// ends in a blank: 1 gives "1 Ano ", 2 gives "2 Anos ".
QString parte(int n, const char* um, const char* varios)
{
    if (n == 0) return {};
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? um : varios) + QLatin1Char(' ');
}

int diasNoMes(const QDate& d, int anoFim)
{
    // February takes its length from the year the period ends in, not the one it starts in: 20
    // February 2023 to 5 March 2024 counts 29 - 20 + 5 = 14 days.
    if (d.month() == 2) return QDate::isLeapYear(anoFim) ? 29 : 28;
    return d.daysInMonth();
}

} // namespace

// Gives only the days left over after whole months. When the end day comes before the start day,
// it adds the rest of the start month to the days of the end month: 20 January to 5 March gives 31
// - 20 + 5 = 16. SomaMeses takes one month off in the same case, so the two belong together.
int SomaDias(const QDate& inicio, const QDate& fim)
{
    if (fim.day() >= inicio.day()) return fim.day() - inicio.day();
    return diasNoMes(inicio, fim.year()) - inicio.day() + fim.day();
}

int SomaMeses(const QDate& inicio, const QDate& fim)
{
    // Adding 12 before the remainder keeps the difference positive across a new year: November to
    // February is (2 - 11 + 12) % 12 = 3. Whole years drop out here and are counted in
    // Permanencia.
    const int passos = (fim.month() - inicio.month() + 12) % 12;
    // In the same month with a later start day, the last year is incomplete: 20 March 2021 to 5
    // March 2022 is 11 months, and SomaDias adds the 16 days.
    if (passos == 0) return inicio.day() > fim.day() ? 11 : 0;
    return inicio.day() > fim.day() ? passos - 1 : passos;
}

// Years come from the elapsed time, months and days from the calendar dates. From 10 March 2020 to
// 25 May 2022, 806 days / 365.25 gives 2 years, SomaMeses 2 and SomaDias 15, so the text is "2
// Anos , 2 Meses e 15 Dias". An invalid start gives an empty text.
QString Permanencia(const QDateTime& inicio, const QDateTime& fim, const QDateTime& agora)
{
    if (!inicio.isValid() || inicio.isNull()) return {};
    // A period without an end date is still running and is measured up to agora.
    const QDateTime e = fim.isValid() ? fim : agora;
    // The caller receives this message in place of a duration, so the result is text to show, not
    // to parse.
    if (inicio > e) return QStringLiteral("Data inicial maior que a final");
    const QDate s = inicio.date();
    const QDate f = e.date();
    int dias = 0;
    int meses = 0;
    if (!(s.day() == f.day() && s.month() == f.month())) {
        dias = SomaDias(s, f);
        meses = SomaMeses(s, f);
    }
    const double diasCorridos = double(inicio.msecsTo(e)) / 86400000.0;
    const int anos = int(std::floor(diasCorridos / 365.25));

    const QString y = parte(anos, "Ano", "Anos");
    const QString m = parte(meses, "Mês", "Meses");
    const QString d = parte(dias, "Dia", "Dias");
    // The parts end in a blank and the separators start with one, so doubled blanks arise while
    // joining; they are squeezed to one before the trim.
    QString texto;
    if (!y.isEmpty()) {
        texto = y;
        if (!m.isEmpty()) texto += QStringLiteral(" , ");
        else if (!d.isEmpty()) texto += QStringLiteral(" e ");
    }
    texto += m;
    if (!m.isEmpty() && !d.isEmpty()) texto += QStringLiteral(" e ");
    texto += d;
    while (texto.contains(QLatin1String("  "))) texto.replace(QLatin1String("  "), QLatin1String(" "));
    return texto.trimmed();
}

const QStringList& ColunasTrabalhista()
{
    // Built on the first call and returned by reference. RequisitosTrabalhistasFaltando takes
    // begin() and end() from separate calls, which is valid only while both come from this one
    // list.
    static const QStringList lista = [] {
        QStringList l;
        for (const ColunaRotulo& c : kColunas) l << QString::fromLatin1(c.coluna);
        return l;
    }();
    return lista;
}

QString RotuloColunaTrabalhista(const QString& coluna)
{
    for (const ColunaRotulo& c : kColunas)
        if (coluna.compare(QLatin1String(c.coluna), Qt::CaseInsensitive) == 0) return QString::fromUtf8(c.rotulo);
    // A column without a label comes back under its own name.
    return coluna;
}

bool ColunaDeParte(const QString& coluna)
{
    for (const char* c : kColunasParte)
        if (coluna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

const QList<ChaveLista>& ChavesListasTrabalhistas()
{
    static const QList<ChaveLista> lista{
        {"_cad_funcao", "Cadastro de Funções"},
        {"_cad_horarios", "Cadastro de Horários"},
        {"_cad_test_reclamante", "Cadastro de Testemunha Reclamante"},
        {"_cad_test_reclamada", "Cadastro de Testemunha Reclamada"},
        {"_cad_agentes_insal", "Cadastro de Agentes Insalubres"},
        {"_cad_agentes_peric", "Cadastro de Agentes Periculosos"},
    };
    return lista;
}

QString RegraLista::coluna() const
{
    // Splits at the first dot: "Tela.codigo_laudo" gives "codigo_laudo". A code without a dot,
    // such as the list key "_cad_funcao", has no column part and gives an empty text.
    const qsizetype ponto = codigo.indexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : codigo.mid(ponto + 1);
}

QList<RegraLista> LeRegrasTrabalhistas(db::Database& db, const std::optional<QString>& chave)
{
    QString sql = QStringLiteral("SELECT codigo, codigo_categoria, tipo FROM Rirod_Trabalhista_Config");
    db::Params p;
    // Without a chave every rule is read; an empty but present chave still filters.
    if (chave) {
        sql += QStringLiteral(" WHERE codigo = :chave");
        p.insert(QStringLiteral("chave"), *chave);
    }
    db::Query q = db.select(sql, p);
    QList<RegraLista> regras;
    while (q.next()) {
        RegraLista r;
        r.codigo = q.text(QStringLiteral("codigo"));
        r.categoria = q.text(QStringLiteral("codigo_categoria")).trimmed();
        // A NULL tipo becomes -1, which keeps it apart from type 0 and makes SqlListaRegra return
        // an empty text.
        r.tipo = q.isNull(QStringLiteral("tipo")) ? -1 : q.toInt(QStringLiteral("tipo"));
        regras << r;
    }
    return regras;
}

// The first match in list order wins. With somenteColuna the screen part is ignored, so a rule
// stored for another screen can answer for the same column.
std::optional<RegraLista> RegraDoCampo(const QList<RegraLista>& regras, const QString& tela, const QString& coluna,
                                       bool somenteColuna)
{
    const QString chave = tela + QLatin1Char('.') + coluna;
    for (const RegraLista& r : regras) {
        const bool casa = somenteColuna ? r.coluna().compare(coluna, Qt::CaseInsensitive) == 0
                                        : r.codigo.compare(chave, Qt::CaseInsensitive) == 0;
        if (casa) return r;
    }
    return std::nullopt;
}

// Both statements return id and descricao, so a caller can fill a list from either in the same
// way. It must bind :categoria with the rule's category and check for the empty text that other
// types give.
QString SqlListaRegra(const RegraLista& regra)
{
    switch (regra.tipo) {
    case 0:
        return QStringLiteral("SELECT id, descricao, codigo, codigo_categoria FROM Rirod_Trabalhista_Cadastro "
                              "WHERE codigo_categoria = :categoria ORDER BY descricao");
    case 1:
        return QStringLiteral("SELECT I_Cod AS id, Descricao AS descricao FROM Rirod_Outra_Parte WHERE TipoOutraParte = :categoria "
                              "ORDER BY Descricao");
    default:
        return {};
    }
}

void GravarConfig(db::Database& db, const QString& chave, const QString& categoria, int tipo)
{
    // Deleting first makes this serve for both a new and an existing key and leaves one row for
    // it. The shared transaction commits the removal and the new row together.
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Trabalhista_Config WHERE codigo = :chave"), {{QStringLiteral("chave"), chave}});
    db.exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Config (codigo, codigo_categoria, tipo) VALUES (:chave, :cat, :tipo)"),
            {{QStringLiteral("chave"), chave}, {QStringLiteral("cat"), categoria}, {QStringLiteral("tipo"), tipo}});
    t.commit();
}

bool ExcluirChave(db::Database& db, const QString& chave)
{
    // The affected row count tells whether the key existed; an unknown key gives false.
    return db.exec(QStringLiteral("DELETE FROM Rirod_Trabalhista_Config WHERE codigo = :chave"),
                   {{QStringLiteral("chave"), chave}})
           > 0;
}

void ApagaRegistroTrabalhista(db::Database& db, int id)
{
    db::Transaction t(db);
    // Dependent rows go before their record, and one commit covers them all. They are found by
    // id_trabalhista, while the checks in RequisitosTrabalhistasFaltando count the same tables by
    // id_pasta.
    for (const char* tabela : {"Rirod_Trabalhista_AgentesPeric", "Rirod_Trabalhista_AgentesInsalu",
                               "Rirod_Trabalhista_Testemunhas", "Rirod_Trabalhista_Horario", "Rirod_Trabalhista_Funcoes"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE id_trabalhista = :id").arg(QLatin1String(tabela)),
                {{QStringLiteral("id"), id}});
    db.exec(QStringLiteral("DELETE FROM Rirod_Trabalhista WHERE id = :id"), {{QStringLiteral("id"), id}});
    t.commit();
}

// Names starting with an underscore are list keys, met by at least one row for idPasta; the others
// are columns, met by a value in a labour record of codigoPasta. The result holds quoted texts in
// the order of the stored names, and is empty when nothing is lacking.
QStringList RequisitosTrabalhistasFaltando(db::Database& db, const QString& codMov, const QString& codigoPasta, int idPasta)
{
    QStringList campos;
    {
        db::Query q = db.select(QStringLiteral("SELECT nome_campo FROM Rirod_Trabalhista_Movimentacao WHERE codigo_mov = :cod "
                                               "ORDER BY nome_campo"),
                                {{QStringLiteral("cod"), codMov}});
        while (q.next()) campos << q.text(QStringLiteral("nome_campo")).trimmed();
    }
    // Leaving here keeps a movement without requirements from creating a labour record.
    if (campos.isEmpty()) return {};

    db::Transaction t(db);
    const db::Params pasta{{QStringLiteral("pasta"), codigoPasta}, {QStringLiteral("id"), idPasta}};
    // A folder without a labour record gets a blank one, which is committed even when requirements
    // are lacking, so the user has a record to fill in.
    if (db.scalar(QStringLiteral("SELECT COUNT(0) FROM Rirod_Trabalhista WHERE codigo_comp = :pasta"), pasta).toInt() == 0)
        db.exec(QStringLiteral("INSERT INTO Rirod_Trabalhista (id_pasta, codigo_comp) VALUES (:id, :pasta)"), pasta);

    QStringList faltando;
    for (const QString& campo : campos) {
        if (campo.startsWith(QLatin1Char('_'))) {
            for (const ExigenciaLista& e : kExigencias) {
                if (campo.compare(QLatin1String(e.chave), Qt::CaseInsensitive) != 0) continue;
                const int n = db.scalar(QStringLiteral("SELECT COUNT(0) FROM %1 WHERE id_pasta = :id%2")
                                            .arg(QLatin1String(e.tabela), QLatin1String(e.condicao)),
                                        pasta)
                                  .toInt();
                // List keys report their full sentence, columns only their label, such as "Data
                // Admissão".
                if (n == 0) faltando << entreAspas(QString::fromUtf8(e.texto));
            }
            continue;
        }
        // Only the labelled columns are demanded (a stored name is never pasted).
        const auto coluna = std::find_if(ColunasTrabalhista().begin(), ColunasTrabalhista().end(), [&](const QString& c) {
            return c.compare(campo, Qt::CaseInsensitive) == 0;
        });
        // A name in neither table is passed over without being reported.
        if (coluna == ColunasTrabalhista().end()) continue;
        // Only NULL counts as unfilled, and when the folder has several labour records one with a
        // value is enough.
        const int n = db.scalar(QStringLiteral("SELECT COUNT(0) FROM Rirod_Trabalhista WHERE codigo_comp = :pasta "
                                               "AND %1 IS NOT NULL")
                                    .arg(*coluna),
                                pasta)
                          .toInt();
        if (n == 0) faltando << entreAspas(RotuloColunaTrabalhista(*coluna));
    }
    t.commit();
    return faltando;
}

// An empty list still yields the heading, so callers should test the list before showing the
// message.
QString MensagemRequisitosTrabalhistas(const QStringList& faltando)
{
    QString m = QStringLiteral("Os campos abaixo devem ser preenchido no módulo trabalhista !");
    for (const QString& f : faltando) m += QLatin1Char('\n') + f;
    return m;
}

} // namespace lavrix::folders_quick
