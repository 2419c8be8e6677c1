#pragma once
// Fixture of the party and co-litigant tests: a fresh database of either
// engine as the program's connection, the scripted prompts, a logged user
// with every right, no installation profile, no parameters, and a fake folder
// record that remembers what the screens asked of it.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/registropasta.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"

#include <QHash>
#include <QStringList>

namespace lavrix::test {

class RegistroPastaFalso : public core::RegistroPasta {
public:
    QHash<QString, QVariant> campos;
    bool editando = false;
    QStringList gravacoes; // "com" or "sem" verificação, in order

    QVariant campo(const QString& nome) const override { return campos.value(nome); }
    bool emEdicao() const override { return editando; }
    void edita() override { editando = true; }
    void defineCampo(const QString& nome, const QVariant& valor) override
    {
        if (!editando) throw std::logic_error("defineCampo fora de edição");
        campos.insert(nome, valor);
    }
    bool grava(bool comVerificacao) override
    {
        gravacoes << (comVerificacao ? QStringLiteral("com") : QStringLiteral("sem"));
        editando = false;
        return true;
    }
};

class ParteTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reinicia();
        core::session().userCode = QStringLiteral("ana");
        core::session().userId = 1;
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
        core::setAuditLogSink([](const QString&) {});
    }
    void TearDown() override
    {
        reinicia();
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    void reinicia()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
        ui_common::setAccessCheck({});
    }
    void parametro(const char* nome, bool valor)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    void instalacao(const char* codigo) { core::datamGer().setInstalacao(QString::fromLatin1(codigo)); }
};

} // namespace lavrix::test
