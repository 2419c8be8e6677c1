/*
 * Holds two process-wide registries of callbacks, one by module name and one by table and owner,
 * and runs them on request. Module names match with case, table names without.
 */
#include "core/datamodule/atualizacaoarquivos.h"

#include "core/datamodule/tdatam_ger.h"

#include <QHash>
#include <QMap>

namespace lavrix::core {

namespace {
QHash<QString, std::function<void()>>& reaberturas()
{
    static QHash<QString, std::function<void()>> r;
    return r;
}

// By lower-case table, then owner (a stable order of the readings).
QHash<QString, QMap<QString, std::function<void()>>>& atualizacoes()
{
    static QHash<QString, QMap<QString, std::function<void()>>> a;
    return a;
}
} // namespace

void registraReaberturaModulo(const QString& modulo, std::function<void()> reabre)
{
    if (reabre) reaberturas().insert(modulo, std::move(reabre));
    else reaberturas().remove(modulo);
}

void reabreModulo(const QString& modulo)
{
    // The function is copied out, so a callback may register or remove its own module while it
    // runs.
    const auto reabre = reaberturas().value(modulo);
    if (reabre) reabre();
}

void registraAtualizacaoCadastro(const QString& tabela, const QString& dono, std::function<void()> atualiza)
{
    auto& porDono = atualizacoes()[tabela.toLower()];
    if (atualiza) porDono.insert(dono, std::move(atualiza));
    else porDono.remove(dono);
}

void AtualizaCadastro(const QString& tabela)
{
    if (tabela.isEmpty()) return;
    datamGer().AtualizaLookupsDaTabela(tabela);
    // Looping over a copy lets a reading change the registry without disturbing this loop.
    const auto porDono = atualizacoes().value(tabela.toLower());
    for (const auto& atualiza : porDono) atualiza();
}

} // namespace lavrix::core
