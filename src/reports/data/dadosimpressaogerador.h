#pragma once
// The data sets of the generator's prints: the statements of the folders
// and of their movements, guarantees, lawsuits, objects, co-parties,
// non-clients, unfoldings and labour data, every one bound and holding its
// details inside the chosen folders (the folder-code sub-select of the
// criteria) and the page conditions; and their reading on the report
// connection into one set of nine.
#include "platform/db/database.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/rules/montasql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace lavrix::reports {

class TdmRelatorios;

struct InstrucaoConjuntoGeral {
    ConjuntoGeral conjunto = ConjuntoGeral::Pastas;
    QString sql;
    db::Params params;
};

struct InstrucoesImpressaoGerador {
    // In the order they are opened: folders, movements, lawsuits, objects,
    // co-parties, non-clients, guarantees, unfoldings.
    QList<InstrucaoConjuntoGeral> conjuntos;
    QString erro; // a page's lines that do not hold together
    bool ok() const { return erro.isEmpty(); }
};

// The eight statements for the criteria and their assembled folder statements.
InstrucoesImpressaoGerador MontaInstrucoesImpressao(const CriteriosRelatorio& c, const SQLRelatorio& sql);
// The labour statements of the folders read (their codes bound, in lists of
// at most a few hundred); none for no folder.
QList<InstrucaoConjuntoGeral> InstrucoesTrabalhista(const QStringList& pastas);

// The nine sets a print lays out, and its movement limit per folder.
struct DadosRelatorioGerador {
    std::array<ConjuntoRelatorio, 9> conjuntos;
    int limiteMovimentacoes = 100000;
    // Whether the labour statement ran (there was a folder).
    bool trabalhistaLido = false;

    DadosRelatorioGerador();
    const ConjuntoRelatorio& operator[](ConjuntoGeral c) const { return conjuntos[std::size_t(c)]; }
    ConjuntoRelatorio& operator[](ConjuntoGeral c) { return conjuntos[std::size_t(c)]; }
    // The folder codes of the folder set, in its order.
    QStringList pastas() const;
};

// Reads the eight sets in order (a database failure is thrown to the
// caller, which tells the user); dataCorrecao invalid: today.
void AbreConjuntosGerador(TdmRelatorios& dm, const InstrucoesImpressaoGerador& instrucoes, const QDate& dataCorrecao,
                          DadosRelatorioGerador& dados);
// Reads the labour data of the folders read (nothing when there is none).
void AbreTrabalhistaGerador(TdmRelatorios& dm, DadosRelatorioGerador& dados);

} // namespace lavrix::reports
