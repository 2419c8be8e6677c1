#pragma once
// The checks of the monitoring registers: a distribution target, a movement
// keyword rule and an acronym line. Each answers the warning to show, or an
// empty text when the entry may be written.
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <QList>
#include <optional>

namespace lavrix::monitoring {

// The reserved keywords of the keyword rules.
QString PalavraProximaAudiencia(); // "[PROX.AUDIENCIA]"
QString PalavraTodas();            // "Todas"

// ValidaPalavraAlvo: a client that exists and a word no listed target holds
// (compared without regard to case).
QString ValidaPalavraAlvo(db::Database& db, const QString& cliente, const QString& alvo,
                          const QList<AlvoDistribuicao>& listados);

// "Gravar" of a keyword rule.
QString ValidaRegraPalavraChave(db::Database& db, const RegraPalavraChave& regra);

// "Inserir" of an acronym line: the line to add, or the warning.
struct EntradaSigla {
    QString sigla;
    QString codTribunal, descTribunal;
    std::optional<TComarca> comarca;
    QString uf; // the chosen state (used without a city)
};
QString ValidaLinhaSigla(const EntradaSigla& e);
LinhaSiglaTribunal NovaLinhaSigla(const EntradaSigla& e);

} // namespace lavrix::monitoring
