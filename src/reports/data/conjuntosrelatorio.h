#pragma once
// The general data sets of the report prints: typed row sets read on the
// report connection from the statements the print routines build over the
// report views. Each set has a fixed list of columns (its view's, the
// folders' also NomePRConta and Num_Varas_1, the guarantees' only the first
// 22 movement columns); a column the statement does not return is NULL.
// The columns carry the catalogue captions by exact name (the folders'
// non-blank ones; the co-parties', non-clients', guarantees' and labour
// sets keep their column names), and the values computed after reading
// (reports/rules/valorescorrigidos.h) are filled in by LeConjunto.
#include "platform/db/database.h"
#include "platform/money/currency.h"
#include "reports/data/catalogos.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace lavrix::reports {

enum class ConjuntoGeral {
    Pastas,         // qryPastaGeral
    Movimentacoes,  // qryMovGeral
    Objetos,        // qryObjGeral
    Distribuicoes,  // qryDistGeral
    Litisconsortes, // qryLitisGeral
    NaoClientes,    // qryNaocliGeral
    Garantias,      // qryGarantiaGeral
    Desdobramentos, // qryDesdobGeral
    Trabalhista,    // qryTrabalhistaGeral
};

// The session's catalogues, one per view.
class CatalogosRelatorio {
public:
    CatalogosRelatorio();
    const Catalogo& operator[](VisaoRelatorio v) const { return m_catalogos[std::size_t(v)]; }
    Catalogo& operator[](VisaoRelatorio v) { return m_catalogos[std::size_t(v)]; }

private:
    std::array<Catalogo, 10> m_catalogos;
};

// The view a set reads.
VisaoRelatorio visaoDoConjunto(ConjuntoGeral conjunto);
// The statement at rest: "select * from <view> where 0 = 1".
QString instrucaoEmRepouso(ConjuntoGeral conjunto);
// The folders' statement over the view under alias V with the two columns
// the view lacks, for a condition (without "WHERE"; empty: every folder)
// and an ordering (without "ORDER BY"; empty: none).
QString instrucaoPastasGeral(const QString& condicao, const QString& ordem = {});

struct ColunaConjunto {
    QString nome;      // exact letter case
    QString legenda;   // caption; the column name when it has none
    char tipoColuna = 'T';
    bool calculado = false;
};

class ConjuntoRelatorio {
public:
    ConjuntoGeral conjunto = ConjuntoGeral::Pastas;
    QList<ColunaConjunto> colunas;
    std::vector<QVariantList> linhas; // amounts as Currency variants

    int tamanho() const { return int(linhas.size()); }
    // The column of that name (exact first, then without regard to case); -1 when none.
    int coluna(const QString& nome) const;
    QVariant valor(int linha, const QString& nome) const;
    void poe(int linha, int coluna, const QVariant& v) { linhas[std::size_t(linha)][coluna] = v; }
};

// The columns of a set, with their captions from the catalogues.
QList<ColunaConjunto> colunasConjunto(ConjuntoGeral conjunto, const CatalogosRelatorio& catalogos);

// Reads the rows of a statement into the set's columns and computes the
// values the views leave to the program, at dataCorrecao (invalid: today).
// `indices` and the movements, objects and entries it reads for the sums
// use `db` (the report connection).
ConjuntoRelatorio LeConjunto(db::Database& db, ConjuntoGeral conjunto, const QString& sql, const db::Params& params,
                             const CatalogosRelatorio& catalogos, const QDate& dataCorrecao = {});

// --- the rows the folder sums read --------------------------------------

struct MovimentoCorrecao {
    QString pasta;
    QDate data;
    Currency valor;
    QString indice; // the movement's index
    bool garantia = false; // code GADJ
};
struct ObjetoCorrecao {
    int id = 0;
    QString pasta;
    Currency valores[7]; // ValorObj, ValorPObj, ValorCond_O, ValorFinal_O, ValorPObj_Atual, ValorSetencaObj, ValorAcordaoObj
    QDate referencia;    // Dt_RefValor
    QString indice;      // moeda_correcao
    bool percentual = false; // ValorPercent
};
// What corrects a principal folder's claim: its reference date and index.
struct PrincipalCorrecao {
    QDate referencia; // Dt_RefValor
    QString indice;   // Moeda_Correcao
};
// The movements with a value and the objects of the folders (in batches of
// codes, or in one pass when they are most of the firm's folders); the
// principal folders' claim dates and indices by code.
std::vector<MovimentoCorrecao> LeMovimentosCorrecao(db::Database& db, const QStringList& pastas);
std::vector<ObjetoCorrecao> LeObjetosCorrecao(db::Database& db, const QStringList& pastas);
QHash<QString, PrincipalCorrecao> LePrincipaisCorrecao(db::Database& db, const QStringList& principais);

} // namespace lavrix::reports
