#pragma once
// The controls of the settings row's columns, made from the table of
// columns (colunassistema.h): edits, dates, check boxes (a long caption
// wrapped beside its box), radio groups, notes, pickers, the lookup lists,
// the files and folders chosen, the report image and the block level.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

struct ColunaSistema;
struct ConsultasSistema;

// What the controls ask of the screen: the launch-type and code pickers,
// putting the row in edit state, and showing the report image again.
struct AcoesControlesSistema {
    std::function<void(QLineEdit*)> chamaLan;
    std::function<void(const ColunaSistema&)> chamaSeletor;
    std::function<void()> editaLinha;
    std::function<void()> imagemMudou;
};

// The key of a column in the maps of controls (lower case).
QString chaveControleSistema(const QString& coluna);

class ControlesSistema : public QObject {
public:
    // Fills `controles` (column -> control) and `acompanham` (column -> its
    // caption and buttons) as it makes each control.
    ControlesSistema(db::RecordSet& sis, const ConsultasSistema& consultas, AcoesControlesSistema acoes,
                     QHash<QString, QWidget*>& controles, QHash<QString, QList<QWidget*>>& acompanham, QObject* pai);
    // The control of a column (or the box holding it with its buttons).
    QWidget* cria(const ColunaSistema& c, QWidget* pai);

    QLabel* nomeCliente() const { return lblNomeCliente; }
    QLabel* imagemNFSe() const { return imgNFSe; }
    QComboBox* quemBloqueio() const { return cmbQuemBloqueio; }

private:
    db::RecordSet& m_sis;
    db::RecordSet* qryCodMov;
    db::RecordSet* qryListaServico;
    db::RecordSet* qryCnae;
    AcoesControlesSistema m_acoes;
    QHash<QString, QWidget*>& m_controles;
    QHash<QString, QList<QWidget*>>& m_acompanham;
    QLabel* lblNomeCliente = nullptr;
    QLabel* imgNFSe = nullptr;
    QComboBox* cmbQuemBloqueio = nullptr;
};

} // namespace lavrix::shell
