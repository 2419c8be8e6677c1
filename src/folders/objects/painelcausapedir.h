#pragma once
// The cause-of-action panel of the objects tab: the cause of action
// (DBL_CausaPedir), its real cause (DBL_CasuaReal) and the object picker
// (DBLookupComboBox20) with the object-list button and the clear buttons.
// The folder's cost sector narrows the causes of action, the chosen cause
// narrows its real causes and its objects, and the user's profile rules
// (objects 10, causes of action 11, real causes 12) narrow each list. The
// lists keep every catalogue row so stored values keep their captions; the
// narrowing applies while a list is dropped down.
//
// Without HabilitaNovoModuloOBjetos only the object picker shows (the whole
// catalogue, narrowed by sector, status and rule); the causes and the
// object-list button are hidden.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

// The lists the panel offers, read from the catalogues (nullopt: every row).
namespace causas {
// Active causes of action of the sector: linked to it when it has links,
// else those linked to no sector; every active cause without a sector.
QStringList CausasPedirOferecidas(db::Database db, const QString& setor);
// The real causes linked to the cause of action, nullopt when it has none
// (or no cause is given).
std::optional<QStringList> CausasReaisDaCausa(db::Database db, const QVariant& idCausaPedir);
// The objects linked to the cause of action (group codes left out), in
// description order; empty when none or no cause is given.
QStringList ObjetosDaCausa(db::Database db, const QVariant& idCausaPedir);
// The active objects of the sector: its own, those without a sector and
// those of each group above it ("1.2.3" offers "1.2.3", "1.2.", "1." and
// empty); every active object without a sector.
QStringList ObjetosDoSetor(db::Database db, const QString& setor);
} // namespace causas

class PainelCausaPedir : public QWidget {
    Q_OBJECT
public:
    explicit PainelCausaPedir(db::Database db, QWidget* parent = nullptr);

    // The object query whose Id_Causa_Pedir, Id_Causa_Real and Objeto the
    // pickers edit (its Decisao is emptied when the object picker opens).
    void vincula(db::RecordSet* objetos);
    // The folder (Codigo_Comp) and its cost sector.
    void definePasta(const QString& pasta, const QString& setor);
    // Shows or hides the cause-of-action part (abreListas sets it from
    // the parameter HabilitaNovoModuloOBjetos).
    void defineModuloCausas(bool ligado);
    bool moduloCausas() const { return m_modulo; }
    // Reads HabilitaNovoModuloOBjetos and reopens the catalogue lists (when
    // the tab shows).
    void abreListas();

    // Codes chosen in the linked-objects dialog; while not empty the object
    // picker is disabled and the save inserts one object per code. The
    // save empties it after the batch insert.
    const QStringList& selecaoObjetos() const { return m_selecao; }
    void limpaSelecao();

    // The rows the pickers offer when dropped down now (keys).
    QStringList causasOferecidas();
    QStringList causasReaisOferecidas();
    QStringList objetosOferecidos();

    ui_common::ListaRestrita* seletorObjeto() const { return m_objeto; }

    // Handlers (buttons).
    void Spb_Limpa_CausaPedirClick();
    void caClick();
    void Btn_Lista_ObjetoClick();
    void Spb_Limpa_ObjetosClick();

signals:
    // The user chose an object in the picker (its code).
    void objetoEscolhido(const QString& codigo);
    // The selection list of the linked-objects dialog changed.
    void selecaoMudou(const QStringList& codigos);

private:
    QVariant causaAtual() const;
    bool temLinha() const;
    void causaMudou();
    void atualizaEstado();
    void limpaCampo(const QString& campo);
    // The picker offers objetosOferecidos while dropped down.
    void restringeObjetos(ui_common::ListaRestrita* seletor);

    db::Database m_db;
    db::RecordSet* m_objetos = nullptr;
    db::RecordSet m_causas, m_causasReais, m_catalogo;
    QString m_pasta, m_setor;
    bool m_modulo = false;
    QStringList m_selecao;

    QLabel* m_lblCausa = nullptr;
    QLabel* m_lblCausaReal = nullptr;
    ui_common::ListaRestrita* m_causa = nullptr;
    ui_common::ListaRestrita* m_causaReal = nullptr;
    ui_common::ListaRestrita* m_objeto = nullptr;
    QPushButton* m_limpaCausa = nullptr;
    QPushButton* m_limpaCausaReal = nullptr;
    QPushButton* m_listaObjetos = nullptr;
    QPushButton* m_limpaObjetos = nullptr;
    QLabel* m_lblObjeto = nullptr;
};

} // namespace lavrix::folders
