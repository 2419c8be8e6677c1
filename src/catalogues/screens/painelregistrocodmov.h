#pragma once
// The record of the current movement code: its identity, the automatic
// deadline, the default service type, and the inner tabs of alerts, what a
// new movement executes on the folder, what it inserts, and the back-office
// and correspondent terms. Bound to the registry's record set of codes.
#include "platform/dataset/recordset.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace lavrix::catalogues {

// A field with a button (or a caption) beside it.
QWidget* campoComExtraCodMov(QWidget* campo, QWidget* extra);

class PainelRegistroCodMov : public QWidget {
public:
    PainelRegistroCodMov(db::RecordSet* codigos, bool backOffice, QWidget* parent = nullptr);

    // Follows the record set's state: the code typed only on insert.
    void ajustaEstado(db::DataSetState estado);
    void focaCodigo();
    // The installation locks the deadline, execution and sector parts.
    void travaRegras();
    void mostraSetor(bool visivel);
    void mostraIndice(bool visivel);
    // Reads the codes, phases and instances offered again.
    void releListas();
    // Reads the codes offered as an automatic deadline's code again.
    void releCodigos();
    // Called when the code typed on insert is left.
    std::function<void()> aoDeixarCodigo;

private:
    void limpa(const QString& campo);

    db::RecordSet* m_codigos;
    QList<db::RecordSet*> m_listas; // codes, phases and instances
    QLineEdit* m_codigo = nullptr;
    QList<QWidget*> m_setor;
    QList<QWidget*> m_indice;
    QWidget* m_prazo = nullptr;
    QWidget* m_execucoes = nullptr;
    QCheckBox* m_diaUtil = nullptr;
    QCheckBox* m_diaMisto = nullptr;
    QCheckBox* m_restricaoData = nullptr;
    QLineEdit* m_nivelAcesso = nullptr;
};

} // namespace lavrix::catalogues
