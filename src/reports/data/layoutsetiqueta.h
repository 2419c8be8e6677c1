#pragma once
// The label layouts of an entity (Rirod_Etiqueta): read in code order,
// saved by (Tabela, Codigo) and deleted. Every value is bound.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::reports {

struct LayoutEtiqueta {
    QString codigo;
    QString tabela;
    QString descricao;
    int colunas = 1;
    QString campos;           // display labels, each followed by "/"
    double altura = 0, largura = 0;                       // label, mm
    double superior = 0, inferior = 0, esquerda = 0, direita = 0; // sheet margins, mm
    QString layout;           // layout text; empty when none saved
};

QList<LayoutEtiqueta> LeLayoutsEtiqueta(db::Database& db, const QString& tabela);
// Inserts or replaces the row of (tabela, codigo); `codigoAnterior` the
// code the row had when it was read (empty for a new row). One transaction.
void GravaLayoutEtiqueta(db::Database& db, const LayoutEtiqueta& l, const QString& codigoAnterior);
void ApagaLayoutEtiqueta(db::Database& db, const QString& tabela, const QString& codigo);

} // namespace lavrix::reports
