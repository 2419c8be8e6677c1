#pragma once
// The time-sheet screen's test base: the small registry, the screen's
// registration, a logged user "ana" of lawyer ANA and the accesses a test
// holds (changed by the test as it goes).
#include "fichafixture.h"
#include "support/screentest.h"
#include "timesheets/registertimesheets.h"
#include "timesheets/rules/gravacaoficha.h"
#include "timesheets/screens/tform_ficha.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/formpastas.h"
#include "core/session.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"

#include "timesheets/rules/valorficha.h"

#include <QSet>
#include <QStringList>

namespace lavrix::test {

// The folder screen as the folders subsystem offers it: remembers what it opened.
class TelaPastasAnotada : public core::FormPastas {
public:
    QWidget* telaAberta() const override { return nullptr; }
    QWidget* inicia() override { return nullptr; }
    QWidget* abreext(const QString& codigo) override
    {
        abertas << codigo;
        return nullptr;
    }
    void PesquisaPastas() override {}
    QString pastaAtual() const override { return {}; }
    int movimentacaoAtual() const override { return 0; }
    void AjustaAoPainel() override {}
    void AbreContasCliente() override {}
    bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    QStringList abertas;
};

class TelaFicha : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastrosFicha(db());
        timesheets::registerTimesheets();
        core::session().userCode = QStringLiteral("ana");
        core::session().lawyerCode = QStringLiteral("ANA");
        acessos = {"P3D4R4", "P4D4R4", "D5P5R5", "P6D6R6"};
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
    }
    void TearDown() override
    {
        ui_common::setAccessCheck({});
        timesheets::RemoveSequenciaGravacaoFicha();
        core::session().clear();
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    timesheets::TForm_ficha* abre(const QString& entrada)
    {
        QWidget* w = ui_common::createScreen(QStringLiteral("TForm_ficha"), nullptr, entrada);
        return show(dynamic_cast<timesheets::TForm_ficha*>(w));
    }
    int gravada(const timesheets::FichaTempo& f)
    {
        timesheets::PedidoGravacao p;
        p.ficha = f;
        p.verifica = false;
        return timesheets::GravaFicha(db(), p, {QStringLiteral("bia"), QStringLiteral("BIA")}).numero;
    }
    // Types a new entry's date, client and worked time.
    void preenche(timesheets::TForm_ficha* w, const QString& data = QStringLiteral("02032026"))
    {
        type(w, "edtData", data);
        type(w, "DBEdit1", "C1");
        type(w, "edtHoras", "0130");
    }
    // A named parameter of the firm (logical "V", with its number and text).
    void parametro(const QString& sigla, int numero = 0, const QString& texto = {})
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroInt, ParametroStr) VALUES (:s, 'V', :n, :t)",
                  {{"s", sigla}, {"n", numero}, {"t", texto}});
        core::datamGer().AtualizarParametros();
    }
    int linhas() { return scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(); }
    QSet<QString> acessos;
};

} // namespace lavrix::test
