// The labour filter of the folder search: the panel on the search page's
// "Trabalhista" tab, and its criteria narrowing the folders found, on both
// engines.
#include "folders/search/filtrotrabalhista.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/search/pesquisapastas.h"
#include "folders/search/tfrm_pesquisa_trabalhista.h"
#include "pastatest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using folders::CriterioTrabalhista;
using folders::CriteriosPesquisa;
using folders::FiltroTrabalhista;

class PesquisaTrabalhistaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* pasta : {"T01", "T02", "T03", "T04"})
            db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc) "
                      "VALUES (:cc, :cc, '1', 'CLI', '01', 'Ativa', 'Ativo')",
                      {{"cc", pasta}});
        // T01: responsibility "Não", admitted on 25/03/2020 (a day above 12).
        // T02: responsibility "Sim", admitted on 03/01/2020.
        // T03: no answers. T04: no labour record at all.
        struct Registro {
            const char* pasta;
            QVariant responsabilidade, nexo;
            QDateTime admissao;
            const char* matricula;
        };
        const Registro registros[] = {
            {"T01", 1, 0, QDateTime(QDate(2020, 3, 25), QTime(10, 30)), "M-100"},
            {"T02", 0, 1, QDateTime(QDate(2020, 1, 3), QTime(0, 0)), "M-200"},
            {"T03", QVariant(), QVariant(), QDateTime(), "X'9"},
        };
        for (const Registro& r : registros) {
            const int id = db().scalar("INSERT INTO Rirod_Trabalhista (codigo_comp, responsabilidade, nexo, data_admissao, "
                                       "numero_matricula, codigo_perito) VALUES (:p, :r, :n, :a, :m, 7) RETURNING id",
                                       {{"p", r.pasta}, {"r", r.responsabilidade}, {"n", r.nexo}, {"a", r.admissao},
                                        {"m", r.matricula}})
                                 .toInt();
            ids[QString::fromLatin1(r.pasta)] = id;
        }
        // Witnesses: T01 has "Ana Silva Costa" for the respondent; T02 has a
        // "Silva" for the claimant only; T03 "Maria D'Ávila" for the respondent.
        testemunha("T01", 1, "Ana Silva Costa");
        testemunha("T02", 0, "João Silva");
        testemunha("T03", 1, "Maria D'Ávila");
        db().exec("INSERT INTO Rirod_Trabalhista_Funcoes (id_trabalhista, codigo_comp, codigo_funcao, "
                  "codigo_setor_trabalhista) VALUES (:i, 'T02', 41, 5)",
                  {{"i", ids["T02"]}});
    }
    void testemunha(const char* pasta, int tipo, const char* nome)
    {
        db().exec("INSERT INTO Rirod_Trabalhista_Testemunhas (id_trabalhista, codigo_comp, nome, tipo) "
                  "VALUES (:i, :p, :n, :t)",
                  {{"i", ids[QString::fromLatin1(pasta)]}, {"p", pasta}, {"n", QString::fromUtf8(nome)}, {"t", tipo}});
    }
    // The folders the search finds with these criteria, sorted. Every
    // folder's code begins with "T": the search never runs unrestricted.
    QStringList busca(CriteriosPesquisa c)
    {
        c.pastaComeceCom = QStringLiteral("T");
        folders::Tpastas& p = registro();
        folders::PesquisaPastas pesquisa(p);
        if (!pesquisa.executa(c, {}).executada) return {QStringLiteral("<parou>")};
        QStringList out;
        for (p.first(); !p.eof(); p.next()) out << p.value("Codigo_Comp").toString();
        out.sort();
        return out;
    }
    QStringList busca(const FiltroTrabalhista& f)
    {
        CriteriosPesquisa c;
        c.filtroTrabalhista = f;
        return busca(c);
    }

    // The search page with the labour panel opened on its tab.
    folders::PaginaPesquisaPastas* paginaComFiltro()
    {
        auto* p = show(new folders::PaginaPesquisaPastas);
        EXPECT_TRUE(click(p, "btnPesquisaDetalhada"));
        auto* abas = p->findChild<QTabWidget*>("pgcPesquisa");
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == "Trabalhista") abas->setCurrentIndex(i);
        EXPECT_TRUE(click(p, "btnPesquisaTrabalhista"));
        return p;
    }

    QHash<QString, int> ids;
};

TEST_P(PesquisaTrabalhistaTest, CadaCriterioRestringeAsPastas)
{
    using C = CriterioTrabalhista;
    struct Caso {
        const char* nome;
        QList<QPair<C, QVariant>> criterios;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {"responsabilidade Não", {{C::Responsabilidade, 1}}, {"T01"}},
        {"responsabilidade Sim", {{C::Responsabilidade, 0}}, {"T02"}},
        {"nexo Sim", {{C::Nexo, 0}}, {"T01"}},
        // The respondent's witness anywhere in the name; the claimant's "Silva" does not count.
        {"testemunha reclamada", {{C::TestemunhaReclamadaNome, "silva"}}, {"T01"}},
        {"testemunha reclamante", {{C::TestemunhaReclamanteNome, "Silva"}}, {"T02"}},
        {"apóstrofo", {{C::TestemunhaReclamadaNome, "d'ávila"}}, {"T03"}},
        {"apóstrofo na matrícula", {{C::NumeroMatricula, "X'9"}}, {"T03"}},
        {"matrícula como digitada", {{C::NumeroMatricula, "M-%"}}, {"T01", "T02"}},
        {"data com dia acima de 12", {{C::DataAdmissao, QDate(2020, 3, 25)}}, {"T01"}},
        {"data noutro dia", {{C::DataAdmissao, QDate(2020, 3, 1)}}, {}},
        {"função", {{C::Funcao, 41}}, {"T02"}},
        {"setor", {{C::Setor, "5"}}, {"T02"}},
        {"critérios somados", {{C::Perito, 7}, {C::Nexo, 1}}, {"T02"}},
        // A value that does not fit its criterion: no labour restriction at all.
        {"chave inválida", {{C::Perito, "x"}, {C::Nexo, 1}}, {"T01", "T02", "T03", "T04"}},
        {"sem critério", {}, {"T01", "T02", "T03", "T04"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(busca(FiltroTrabalhista{c.criterios}), c.esperadas);
    }
}

// A witness "contains" takes "%", "_" and "\" as the typed characters.
TEST_P(PesquisaTrabalhistaTest, TestemunhaContemCuringasLiteralmente)
{
    using C = CriterioTrabalhista;
    testemunha("T01", 1, "Bia 50% Lima");
    testemunha("T02", 1, "Caio_Reis");
    testemunha("T03", 1, "Dora \\ Luz");
    const struct {
        const char* texto;
        QStringList esperadas;
    } casos[] = {
        {"%", {"T01"}}, {"_", {"T02"}}, {"\\", {"T03"}}, {"0% l", {"T01"}}, {"o_r", {"T02"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(busca(FiltroTrabalhista{{{C::TestemunhaReclamadaNome, QString::fromUtf8(c.texto)}}}), c.esperadas);
    }
}

TEST_P(PesquisaTrabalhistaTest, PainelDaAbaEntregaOsCriteriosEmCadaPesquisa)
{
    folders::PaginaPesquisaPastas* p = paginaComFiltro();
    EXPECT_FALSE(find<QWidget>(p, "btnPesquisaTrabalhista")->isVisible());
    auto* painel = find<folders::TFrm_Pesquisa_Trabalhista>(p, "Frm_Pesquisa_Trabalhista");
    ASSERT_TRUE(painel && painel->isVisible());
    auto* rotulo = find<QLabel>(p, "lblFiltrosPreenchidos");
    EXPECT_FALSE(rotulo->isVisible());

    find<QComboBox>(p, "cbxResponsabilidade")->setCurrentIndex(1); // "Não"
    type(p, "edtDataDemissao", "31/02/2020");                       // no such day: not a criterion
    EXPECT_EQ(busca(p->criterios()), QStringList{"T01"});
    EXPECT_TRUE(rotulo->isVisible());

    // A typed date with a day above 12, then its own "Limpar".
    type(p, "edtDataAdmissao", "25/03/2020");
    find<QComboBox>(p, "cbxResponsabilidade")->setCurrentIndex(-1);
    EXPECT_EQ(busca(p->criterios()), QStringList{"T01"});
    ASSERT_TRUE(click(p, "btnLimpa_edtDataAdmissao"));
    EXPECT_TRUE(find<QLineEdit>(p, "edtDataAdmissao")->text().remove('/').trimmed().isEmpty());

    // "Limpar tudo": nothing restricts the next search.
    type(p, "edtTestReclamadaNome", "Silva");
    EXPECT_EQ(busca(p->criterios()), QStringList{"T01"});
    ASSERT_TRUE(click(p, "btnLimparTudo"));
    EXPECT_FALSE(rotulo->isVisible());
    EXPECT_TRUE(find<QLineEdit>(p, "edtTestReclamadaNome")->text().isEmpty());
    EXPECT_EQ(busca(p->criterios()), (QStringList{"T01", "T02", "T03", "T04"}));
    EXPECT_FALSE(rotulo->isVisible());
}

TEST_P(PesquisaTrabalhistaTest, CancelarDevolveOBotaoESemFiltro)
{
    folders::PaginaPesquisaPastas* p = paginaComFiltro();
    find<QComboBox>(p, "cbxNexo")->setCurrentIndex(1);
    EXPECT_EQ(busca(p->criterios()), QStringList{"T02"});
    ASSERT_TRUE(click(p, "btnCancelarFiltro"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p->findChild<folders::TFrm_Pesquisa_Trabalhista*>());
    EXPECT_TRUE(find<QWidget>(p, "btnPesquisaTrabalhista")->isVisible());
    EXPECT_FALSE(find<QLabel>(p, "lblFiltrosPreenchidos")->isVisible());
    EXPECT_EQ(busca(p->criterios()), (QStringList{"T01", "T02", "T03", "T04"}));
    // Opened again: a fresh, empty panel.
    ASSERT_TRUE(click(p, "btnPesquisaTrabalhista"));
    EXPECT_EQ(find<QComboBox>(p, "cbxNexo")->currentIndex(), -1);
}

TEST_P(PesquisaTrabalhistaTest, ListasConfiguradasOferecemOsCadastros)
{
    const int categoria = db().scalar("INSERT INTO Rirod_Trabalhista_Categoria (codigo, descricao) VALUES ('PER', 'Peritos') "
                                      "RETURNING id").toInt();
    db().exec("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) VALUES "
              "('1', :c, 'Zélia'), ('2', :c, 'Bruno')",
              {{"c", categoria}});
    db().exec("INSERT INTO Rirod_Trabalhista_Config (codigo, tipo, codigo_categoria) VALUES ('T.codigo_perito', 0, :c)",
              {{"c", QString::number(categoria)}});
    folders::PaginaPesquisaPastas* p = paginaComFiltro();
    auto* peritos = find<QComboBox>(p, "cbxPerito");
    ASSERT_EQ(peritos->count(), 3);
    EXPECT_EQ(peritos->itemText(1), "Bruno");
    EXPECT_EQ(peritos->itemText(2), "Zélia");
    // A list without configuration offers nothing.
    EXPECT_EQ(find<QComboBox>(p, "cbxLaudo")->count(), 1);
    peritos->setCurrentIndex(1);
    const FiltroTrabalhista f = p->criterios().filtroTrabalhista;
    ASSERT_EQ(f.criterios.size(), 1);
    EXPECT_EQ(f.criterios[0].first, CriterioTrabalhista::Perito);
    EXPECT_EQ(f.criterios[0].second, peritos->itemData(1));
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaTrabalhistaTest);

} // namespace
} // namespace lavrix::test
