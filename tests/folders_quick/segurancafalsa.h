#pragma once
// Record security for the folder screens' tests: hides the folders listed
// and refuses their changes.
#include "core/services/segurancaregistro.h"
#include "platform/ui/prompt.h"

#include <QStringList>

namespace lavrix::test {

class SegurancaFalsa : public core::SegurancaRegistro {
public:
    QStringList ocultas;
    bool PodeMovimentarPasta(const QString& pasta, bool mensagem) override
    {
        if (!ocultas.contains(pasta)) return true;
        if (mensagem) ui::warning(QStringLiteral("Pasta bloqueada"));
        return false;
    }
    void LimpaRegistraSemEditar() override {}
    db::SqlCondition CondicaoVisibilidadePastas(const QString& alias) override
    {
        QVariantList v;
        for (const QString& o : ocultas) v << o;
        return v.isEmpty() ? db::SqlCondition() : db::SqlCondition::in(alias + QStringLiteral(".Codigo_Comp"), v).negated();
    }
};

} // namespace lavrix::test
