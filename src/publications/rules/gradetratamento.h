#pragma once
// The rules of the treatment grid of the import screen: the font colour of
// a row, which rows the four show options hide (unless an operation of that
// kind is running), and the movements "Providência Mov." opens.
#include "platform/db/database.h"

#include <QColor>
#include <QList>
#include <QVariant>
#include <QString>

#include <optional>

namespace lavrix::publications {

struct EstadoLinhaTratamento {
    bool importado = false;
    bool ignorado = false;
    bool desprezada = false;
    bool duplicada = false;
    QString numProcesso;
    QString codigoComp;
};

struct CorLinha {
    QColor cor;
    bool negrito = false;
};
// The first rule that applies: grouped grid black; ignored teal; discarded
// green; duplicate orange; no lawsuit number red; no folder blue; imported
// gold; otherwise black. Every colour but black is bold.
CorLinha CorLinhaTratamento(const EstadoLinhaTratamento& linha, bool agrupado);

// The Data Venia tab: a movement hidden from the client (Atualiza 0 or
// empty) is drawn red; the others keep the grid's own colours.
std::optional<CorLinha> CorLinhaDataVenia(const QVariant& atualiza);

struct ExibicaoTratamento {
    // "Exibir registros já importados / ignorados / desprezados / duplicados"
    bool importados = true, ignorados = true, desprezados = true, duplicados = true;
    // The in-progress marks: import, ignore, discard, duplicate analysis.
    bool importando = false, ignorando = false, desprezando = false, analisando = false;
};
bool LinhaOcultaTratamento(const EstadoLinhaTratamento& linha, const ExibicaoTratamento& exibicao);

// The movements of the chosen rows (by Sequencial, in order) a providence
// is ordered for: the row's IdentMov when above 0; for an imported row
// without it, the one the work table holds. Other rows are skipped.
QList<int> MovimentosProvidencia(db::Database& db, const QList<int>& sequenciais);

} // namespace lavrix::publications
