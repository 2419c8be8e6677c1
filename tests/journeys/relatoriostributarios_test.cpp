// The tax practice's two reports through the program as apps/lavrix
// assembles it, in the Merrow installation: from "&Relatórios", "&G Relatório
// de Contingências Fiscais", two tax folders of a client printed in the
// administrative and then the judicial layout; from "&H Relatórios Fennick",
// "&Tributos", the letter to the client group counting its lawsuits per tax.
#include "jornada.h"

#include "case_utilities/screens/tfrmfennicktributo.h"
#include "case_utilities/screens/tfrmrelcontingencia.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>

namespace lavrix::test {
namespace {

// Sets up the Merrow installation and two tax folders of one client, one with a value and one
// without, then prints the contingency report in two layouts and the tax letter. The display hook
// keeps just the text of each report, in the order shown: administrative, judicial, letter. The
// checks rely on that order, first for what both layouts share, then for the heading that tells
// them apart, and last for the letter's wording.
class TaxReports : public Journey {
protected:
    void TearDown() override
    {
        // Drops the reference to the test's text list before the base class tears down the rest.
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(TaxReports, TwoTaxFoldersInBothLayoutsAndTheLetterForTheGroup)
{
    {
        // The inner block destroys f at its end, which flushes and closes the file, so its content
        // is on disk before the login below.
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacao]\r\nCodigo=Merrow\r\n");
    }
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('TC1', 'Metalúrgica Norte', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('TRIB', 'Tributário')");
    // TX2 gets a NULL ValorCausa so that the reports also meet a folder without a value, beside
    // TX1 with 250000. The single :d value serves both rows.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, FaseP, ValorCausa, Obs, Config3, Dt_Cad) VALUES "
              "('TX1', 'TC1', '1', 'TC1', 'TRIB', 250000, 'Auto de infração de ICMS', 'GRUPO NORTE', :d), "
              "('TX2', 'TC1', '2', 'TC1', 'TRIB', NULL, 'Compensação de PIS', 'GRUPO NORTE', :d)",
              {{"d", QDateTime(QDate(2026, 2, 1), QTime(9, 0))}});
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc) VALUES ('TX1', 1, '5001234-10.2026'), "
              "('TX2', 1, '5004321-20.2026')");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('GARANTIAPROC', 'Garantia'), ('AND', 'Andamento')");
    // Both movements belong to TX1 and share a date; the code sets them apart, GARANTIAPROC for
    // the guarantee and AND for ordinary progress.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, MCliente, Descricao, Data) VALUES "
              "('TX1', 'GARANTIAPROC', 1, 'Carta de fiança', :d), ('TX1', 'AND', 1, 'Impugnação protocolada', :d)",
              {{"d", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
    db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('2.01', 'ICMS'), ('3.01', 'PIS')");
    // The folders use three-level codes, while descriptions exist just for the two-level ones:
    // 2.01.01 falls under 2.01 (ICMS) and 3.01.02 under 3.01 (PIS).
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj) VALUES ('TX1', '2.01.01', 250000), "
              "('TX2', '3.01.02', 0)");

    QStringList textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { textos << r.prepare().lines().join('\n'); });
    // The layout's radio button is chosen by object name, and the pointer is captured by value so
    // each handler keeps the name of its own pass.
    for (const char* layout : {"rdbAdministrativo", "rdbJudicial"}) {
        modals.on(QStringLiteral("TfrmRelContingencia"), [&, layout](QWidget* m) {
            type(m, "edtCliente", "TC1");
            find<QRadioButton>(m, QString::fromLatin1(layout))->setChecked(true);
            EXPECT_TRUE(click(m, QStringLiteral("Button1")));
            m->close();
        });
        runCommand(QStringLiteral("GRelatriodeContingnciasFiscais1"));
    }
    modals.on(QStringLiteral("TfrmFennickTributo"), [&](QWidget* m) {
        // Just a part of the stored GRUPO NORTE is typed, so the letter has to find both folders
        // by a partial match.
        type(m, "edtGrupo", "NORTE");
        type(m, "edtDestinatario", "Ao Grupo Norte");
        // Set explicitly, so the test does not depend on the box's initial state; the letter is
        // then expected to say that the values were not updated.
        find<QCheckBox>(m, "chbValor")->setChecked(false);
        EXPECT_TRUE(click(m, QStringLiteral("Button1")));
        m->close();
    });
    runCommand(QStringLiteral("ributos1"));

    ASSERT_EQ(textos.size(), 3);
    // mid(0, 2) takes the two contingency layouts and leaves out the letter at index 2.
    for (const QString& t : textos.mid(0, 2)) {
        EXPECT_TRUE(t.contains(QStringLiteral("5001234-10.2026"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("5004321-20.2026"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("R$ 250.000,00"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Não informado"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Carta de fiança"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Impugnação protocolada"))) << t.toStdString();
    }
    // The folder data is the same in both layouts, so this heading is what shows that the radio
    // button had an effect: Arrolamentos in the administrative one, Penhoras in the judicial one.
    EXPECT_TRUE(textos[0].contains(QStringLiteral("Garantias/Arrolamentos:")));
    EXPECT_TRUE(textos[1].contains(QStringLiteral("Garantias/Penhoras:")));
    const QString carta = textos[2];
    // Tests presence, not order. ICMS stands for the state section and PIS for the federal one; a
    // failure prints the missing fragment before the whole letter.
    for (const char* t : {"Ao Grupo Norte", "Assunto: Contingenciamento", "I)    PROCESSOS DA ESFERA ESTADUAL", "ICMS",
                          "R$ 250.000,00", "III)    PROCESSOS DA ESFERA FEDERAL", "PIS", "Inestimável",
                          "Os valores não foram atualizados.", "Atenciosamente,"})
        EXPECT_TRUE(carta.contains(QString::fromUtf8(t))) << t << carta.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TaxReports);

} // namespace
} // namespace lavrix::test
