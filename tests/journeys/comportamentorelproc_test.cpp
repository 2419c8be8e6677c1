// The case-folder report's customer behaviour through the program as
// apps/lavrix assembles it: from the menu "&5 Pastas/Processos" the user
// previews a model-1 dossier whose other party runs over several lines,
// then, at an Ulmo-BH installation, the fourth model with its detailed
// financial block.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "reports/screens/trel_proc.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>

namespace lavrix::test {
namespace {

class FolderReportBehaviour : public Journey {
protected:
    void TearDown() override
    {
        core::datamGer().setInstalacao({});
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(FolderReportBehaviour, ALongOtherPartyAndTheUlmoReportArePreviewed)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, ValorCausa, Moeda, TipoDemanda) "
              "VALUES ('C1-900', 'C1', '900', 'C1', 'Ação de despejo', :o, 1500, 'R$', 'Autor')",
              {{"o", QStringLiteral("Inquilino Silva\nFiador Souza\nAvalista Lima")}});
    db().exec("INSERT INTO Rirod_TipoDema (Codigo, Descricao, oposto) VALUES ('Autor', 'Autor', 'Réu')");
    db().exec("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal, Ulmo_VRMulta, Ulmo_VRJuros, Ulmo_Chk1) "
              "VALUES ('C1-900', 1000, 100, 10, 0)");
    QList<report::Document> docs;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { docs << r.prepare(); });
    const auto preview = [&](int modelo) {
        modals.on(QStringLiteral("TRel_Proc"), [&, modelo](QWidget* m) {
            EXPECT_TRUE(click(m, QStringLiteral("detalhes_1"))); // "Relatório"
            auto* c = find<QComboBox>(m, "cbxModelo");
            c->setCurrentIndex(c->findData(modelo));
            EXPECT_TRUE(click(m, QStringLiteral("Preview")));
            static_cast<reports::TRel_Proc*>(m)->reject();
        });
        runCommand(QStringLiteral("N5PastasProjetos1"));
    };
    preview(1);
    core::datamGer().setInstalacao(QStringLiteral("Ulmo-BH"));
    preview(4);
    ASSERT_EQ(docs.size(), 2);
    // The dossier prints the whole other party, the fields below moved.
    const QString p1 = docs[0].pages[0].lines().join('\n');
    for (const char* t : {"Inquilino Silva", "Fiador Souza", "Avalista Lima", "Adv. Outra Parte:"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << p1.toStdString();
    // Ulmo-BH's model 4: the role and its opposite, the financial block.
    const QString u = docs[1].pages[0].lines().join('\n');
    EXPECT_TRUE(u.contains(QStringLiteral("Relatório Processual"))) << u.toStdString();
    EXPECT_TRUE(u.contains(QStringLiteral("Informações Financeiras")));
    EXPECT_TRUE(u.contains(QStringLiteral("[  ] Principal 1.000,00 0,00 1.000,00")));
    EXPECT_TRUE(u.contains(QStringLiteral("Valor Envolvido Atualizado: 1.110,00")));
    EXPECT_TRUE(u.contains(QStringLiteral("Réu")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderReportBehaviour);

} // namespace
} // namespace lavrix::test
