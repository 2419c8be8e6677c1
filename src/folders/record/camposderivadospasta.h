#pragma once
// The folder record's calculated and lookup fields: the one-line memos, the
// client's name, the pole, the workflow's timing, the amounts corrected by
// the folder's index and the descriptions of the coded columns (workflow
// status, lawsuit priority, hierarchy), which are read once per opening.
#include "platform/dataset/recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

class CamposDerivadosPasta {
public:
    // Adds the fields to the record; they read its database. The record
    // outlives this object's use by it (the record owns it).
    void define(db::RecordSet& registro);

    // Opened by the linked-folders search: an index corrected by period 3
    // runs up to the folder's exit date.
    void setRelacionamento(bool relacionamento) { m_relacionamento = relacionamento; }
    // The descriptions read are forgotten (a new opening).
    void esqueceDescricoes() { m_descricoes.clear(); }

private:
    QVariant valorCorrigido(const db::RecordView& r, const char* data, const char* valor) const;
    QVariant descricao(const QString& tabela, const QString& chave, const QString& coluna, const QVariant& valor);

    db::RecordSet* m_registro = nullptr;
    bool m_relacionamento = false;
    QHash<QString, QVariant> m_descricoes;
};

} // namespace lavrix::folders
