// The loss-possibility report on a small base, both engines: the folders,
// their client and sector groups and their movements split by the seizure
// code, by the date order; then the layout read by Page::lines() and its
// PDF by pdftotext (groups, the movement limit, the seizures only under
// their title, a folder without sector, the summary over every folder).
#include "platform/db/query.h"
#include "platform/report/render.h"
#include "reports/data/possibilidadeperda.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/montasql.h"
#include "reports/rules/relatoriomerrowperda.h"
#include "support/dbtest.h"
#include "support/textopdf.h"

namespace lavrix::test {
namespace {

using namespace reports;

// IDX multiplies by 1.21; any other index has no value.
class IndicesPerda : public folders::FonteIndices {
public:
    // Ignores the dates, which keeps the expected amounts fixed: 1000 becomes 1210 and 200 becomes
    // 242, together the 1452 of the summary. No value for an unknown index is reported as nullopt
    // and not as zero.
    std::optional<Currency> corrige(const QDate&, const QDate&, const QString& indice, Currency valor) override
    {
        if (indice == QLatin1String("IDX")) return Currency::fromDouble(valor.toDouble() * 1.21);
        return std::nullopt;
    }
    // Later than the report date used below, 1 April 2026, so the index series reaches past it.
    QDate ultimaData(const QString&) override { return QDate(2030, 1, 1); }
    folders::RegraJurosIndice regra(const QString&) override { return {}; }
};

class PossibilidadePerdaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Alfa', 'C', 'Ativo'), "
                  "('C2', 'Beta', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Civel'), ('S2', 'Trabalhista')");
        // F1 and F2 of one client in two sectors; F3 without a sector.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, OutraParte, Obs, Dt_Cad, "
                  "ValorCausa, Moeda_Correcao, Psucesso, InfComplementares, Estrategia) VALUES "
                  "('F1', 'C1', '1', 'C1', 'S1', 'Acao de cobranca', 'Banco X', 'Contrato', :d, 1000, 'IDX', 'Provavel', 'Risco alto', "
                  "'Acordo'), "
                  "('F2', 'C1', '2', 'C1', 'S2', 'Reclamacao', 'Empregado Y', NULL, :d, 200, 'IDX', 'Possivel', NULL, NULL), "
                  "('F3', 'C2', '3', 'C2', NULL, 'Despejo', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
                  {{"d", QDateTime(QDate(2020, 1, 15), QTime(0, 0))}});
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_Tribunal, D_Vara) VALUES "
                  "('F1', '0001234-55', 1, 'TJSP', '3a Vara')");
        // Adds a movement on the given day of March 2026. The code is a QVariant so that a
        // movement without one can be inserted as well.
        const auto mov = [&](const char* pasta, const QVariant& cod, int dia, const char* texto) {
            db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES (:p, :d, :c, :t)",
                      {{"p", QString::fromLatin1(pasta)}, {"d", QDateTime(QDate(2026, 3, dia), QTime(0, 0))}, {"c", cod},
                       {"t", QString::fromUtf8(texto)}});
        };
        // Four movements share the word "Andamento" and the seizure lacks it; the layout test
        // picks out its lines by that word.
        mov("F1", QStringLiteral("PUB"), 1, "Andamento um");
        mov("F1", QStringLiteral("PUB"), 2, "Andamento dois");
        mov("F1", QStringLiteral("AUD"), 3, "Andamento tres");
        mov("F1", QStringLiteral("PUB"), 4, "Andamento quatro");
        mov("F1", QStringLiteral("PEN"), 5, "Penhora de conta");
        // A null of string type, bound as SQL NULL. This row catches a split written as "code <>
        // PEN" alone, which SQL does not hold true for NULL and which would lose the movement.
        mov("F3", QVariant(QMetaType(QMetaType::QString)), 6, "Sem codigo");
        // The seizure code comes from the settings table; the report splits the movements by it.
        db().exec("UPDATE Rirod_Default_ SET codMovPenhora = 'PEN'");
    }

    // Reads the report's data through the legacy assembler, with a fixed date so the results do
    // not depend on the current day. A movDatas of 0 gives the movements of a folder from oldest
    // to newest, 1 the reverse.
    DadosPossibilidadePerda le(int movDatas)
    {
        CriteriosRelatorio c;
        c.tipoRelatorio = 1;
        c.usaView = false;
        const SQLRelatorio s = MontaSQL(c, {}, db().engine());
        EXPECT_TRUE(s.ok());
        IndicesPerda idx;
        return LePossibilidadePerda(db(), s, movDatas, QDate(2026, 4, 1), idx);
    }
    // Joins folder and description without sorting, so comparisons with it check the order too.
    static QStringList textos(const QList<MovimentoPerda>& l)
    {
        QStringList r;
        for (const MovimentoPerda& m : l) r << m.pasta + ":" + m.descricao;
        return r;
    }
};

TEST_P(PossibilidadePerdaTest, ConjuntosDoRelatorio)
{
    const DadosPossibilidadePerda d = le(0);
    QStringList pastas;
    for (const PastaPerda& p : d.pastas) pastas << p.pasta;
    // The folders are compared as read, so their order is part of the expectation.
    EXPECT_EQ(pastas, (QStringList{"F1", "F2", "F3"}));
    EXPECT_EQ(d.pastas[0].nomeCliente, "Alfa");
    EXPECT_EQ(d.pastas[0].processoAtual, "0001234-55");
    EXPECT_EQ(d.pastas[0].valorSemCorrigir, "R$ 1.000,00");
    EXPECT_EQ(d.pastas[0].valorCorrigido, "R$ 1.210,00");
    // F3 has a NULL value, which is shown as a text and not as R$ 0,00.
    EXPECT_EQ(d.pastas[2].valorSemCorrigir, "Não informado");
    QStringList grupos;
    for (const GrupoPerda& g : d.grupos) grupos << g.nome + "/" + g.descricao;
    EXPECT_EQ(grupos, (QStringList{"Alfa/Civel", "Alfa/Trabalhista", "Beta/"})) << "a folder without sector keeps its group";
    // A movement without a code is a latest movement; the seizure only among the seizures.
    EXPECT_EQ(textos(d.movimentacoes), (QStringList{"F1:Andamento um", "F1:Andamento dois", "F1:Andamento tres",
                                                    "F1:Andamento quatro", "F3:Sem codigo"}));
    EXPECT_EQ(textos(d.penhoras), (QStringList{"F1:Penhora de conta"}));
    // The date order turns around inside each folder, while F1 still comes before F3.
    EXPECT_EQ(textos(le(1).movimentacoes), (QStringList{"F1:Andamento quatro", "F1:Andamento tres", "F1:Andamento dois",
                                                        "F1:Andamento um", "F3:Sem codigo"}));
    // No seizure code: every movement is a latest one.
    db().exec("UPDATE Rirod_Default_ SET codMovPenhora = NULL");
    const DadosPossibilidadePerda s = le(0);
    // All six inserted movements, now including "Penhora de conta".
    EXPECT_EQ(s.movimentacoes.size(), 6);
    EXPECT_TRUE(s.penhoras.isEmpty());
}

TEST_P(PossibilidadePerdaTest, LayoutPorClienteESetor)
{
    // qtd is the movement limit as the user would type it, andamentos the lines expected for F1 in
    // that order.
    struct Caso {
        const char* qtd;
        int movDatas;
        QStringList andamentos; // of F1, in order
    };
    // "0", an empty text and "abc" all become 0 through toInt(), and 0 means no limit. With "3"
    // and the newest first, the oldest movement, "Andamento um", is the one cut off.
    const Caso casos[] = {
        {"0", 0, {"Andamento um", "Andamento dois", "Andamento tres", "Andamento quatro"}},
        {"", 0, {"Andamento um", "Andamento dois", "Andamento tres", "Andamento quatro"}},
        {"abc", 1, {"Andamento quatro", "Andamento tres", "Andamento dois", "Andamento um"}},
        {"3", 1, {"Andamento quatro", "Andamento tres", "Andamento dois"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.qtd);
        const DadosPossibilidadePerda d = le(k.movDatas);
        ImpressaoPerda p;
        p.empresa = "Escritorio Modelo";
        p.titulo = "Relatório de Processos, Perda Provável, sob nossos cuidados";
        p.data = QDate(2026, 4, 1);
        p.limiteMovimentacoes = LimiteMovimentacoes(QString::fromLatin1(k.qtd).toInt());
        const auto r = repMerrowPerda(p, d);
        const report::Document doc = r->prepare();
        EXPECT_EQ(doc.pageSize.id(), QPageSize::Letter);
        const QStringList l = doc.lines();
        const QString t = l.join("\n");
        EXPECT_TRUE(l.contains("0001")) << t.toStdString();
        // One client heading, and the client line of each folder.
        EXPECT_EQ(l.count("Cliente: Alfa"), 3) << t.toStdString();
        // The heading of Beta plus the client line of its one folder, F3.
        EXPECT_EQ(l.count("Cliente: Beta"), 2);
        EXPECT_TRUE(l.contains("Contencioso: Civel"));
        EXPECT_TRUE(l.contains("Contencioso: Trabalhista"));
        EXPECT_TRUE(l.contains("Contencioso:")) << "the folder without sector prints under an empty heading";
        EXPECT_EQ(l.count("Últimos andamentos"), 2) << "F2 has none";
        EXPECT_EQ(l.count("Garantias/Penhoras:"), 3) << "printed also without seizures";
        QStringList andamentos;
        // The comparison is case-sensitive, so the title "Últimos andamentos" is not picked up.
        // section(' ', 1) drops what stands before the first space and leaves the description.
        for (const QString& x : l)
            if (x.contains("Andamento")) andamentos << x.section(' ', 1);
        EXPECT_EQ(andamentos, k.andamentos);
        // indexOf finds the first such title, which belongs to F1 because its group is printed
        // first; the seizure has to be on the very next line.
        const int titulo = int(l.indexOf("Garantias/Penhoras:"));
        EXPECT_EQ(l.indexOf("Penhora de conta"), titulo + 1) << "the seizure only under its title";
        EXPECT_TRUE(l.contains("Nº Interno: F1"));
        EXPECT_TRUE(l.contains("Tribunal/Comarca: TJSP"));
        // The date is the folder's registration date, Dt_Cad, not the report date.
        EXPECT_TRUE(l.contains("Valor envolvido em 15/01/2020 R$ 1.000,00"));
        EXPECT_TRUE(l.contains("Valor envolvido (atualizado) R$ 1.210,00"));
        EXPECT_TRUE(l.contains("Justificativa do Risco: Risco alto"));
        // Both folders of Alfa summed, every folder counted.
        EXPECT_TRUE(l.contains("Valor total envolvido (corrigido): R$ 1.452,00")) << t.toStdString();
        // F3 has no value and adds nothing to the total, but it is still counted.
        EXPECT_TRUE(l.contains("Nº Total de Processos (incluindo incidentes): 3"));
    }
    // No movement limit is set here, so the struct's default applies.
    ImpressaoPerda p;
    p.empresa = "Escritorio Modelo";
    p.titulo = "Perda Provavel";
    p.data = QDate(2026, 4, 1);
    const auto r = repMerrowPerda(p, le(1));
    // Checks the reading order of the finished PDF: groups by client and sector, F1's newest
    // movement under its title, and the summary at the end.
    EsperaEmOrdem(TextoPdfRelatorio(*r),
                  {"Escritorio Modelo", "Perda Provavel", "Data:", "Cliente: Alfa", "Contencioso: Civel", "Ação: Acao de cobranca",
                   "Outra Parte: Banco X", "Assunto: Contrato", "Últimos andamentos", "Andamento quatro",
                   "Possibilidade de Perda: Provavel", "Estratégia: Acordo", "Garantias/Penhoras:", "Penhora de conta",
                   "Contencioso: Trabalhista", "Cliente: Beta", "Valor total envolvido (corrigido):", "R$ 1.452,00"});
}

LAVRIX_INSTANTIATE_DB_TEST(PossibilidadePerdaTest);

} // namespace
} // namespace lavrix::test
