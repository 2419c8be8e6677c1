#include "folders/tabs/tform_parecer_esfera.h"

#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

TForm_Parecer_Esfera::TForm_Parecer_Esfera(db::Database db, const QVariant& idParecer,
                                           QList<EsferaTemporaria>& temporarias, QWidget* parent)
    : QDialog(parent), m_db(std::move(db)), m_idParecer(idParecer), m_temporarias(temporarias)
{
    setObjectName(s("Form_Parecer_Esfera"));
    setWindowTitle(s("Esferas ...."));
    setModal(true);
    resize(460, 380);
    auto* layout = new QVBoxLayout(this);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(s("chkEsferas"));
    layout->addWidget(m_lista);
    auto* linha = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(s(texto), this);
        b->setObjectName(s(nome));
        linha->addWidget(b);
        return b;
    };
    auto* marcar = botao("btnMarcarTodos", "Marcar Todos");
    auto* desmarcar = botao("btnDesmarcarTodos", "Desmarcar Todos");
    auto* inverter = botao("btnInverter", "Inverter seleção");
    linha->addStretch();
    auto* gravar = botao("btnGravar", "&Gravar");
    auto* cancela = botao("btnCancela", "&Cancela");
    layout->addLayout(linha);

    // Ticks: the stored links; without any, the temporary list.
    QList<int> marcadas;
    if (parecerGravado()) {
        db::Query q = m_db.select(s("SELECT E_Id FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p"),
                                  {{s("p"), m_idParecer.toLongLong()}});
        while (q.next()) marcadas << q.value(0).toInt();
    }
    if (marcadas.isEmpty())
        for (const EsferaTemporaria& e : std::as_const(m_temporarias)) marcadas << e.id;

    db::Query q = m_db.select(s("SELECT E_Id, Descricao FROM Rirod_Esfera WHERE COALESCE(Inativo, 0) = 0 "
                                "ORDER BY Descricao"));
    while (q.next()) {
        const int id = q.value(0).toInt();
        m_ids << id;
        auto* item = new QListWidgetItem(QString::number(id) + s(" - ") + q.value(1).toString(), m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcadas.contains(id) ? Qt::Checked : Qt::Unchecked);
    }

    ui::conecta(marcar, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    ui::conecta(desmarcar, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { btnInverterClick(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    ui_common::AplicaRegrasTela(this);
}

bool TForm_Parecer_Esfera::parecerGravado() const
{
    return m_idParecer.isValid() && !m_idParecer.isNull() && m_idParecer.toLongLong() > 0;
}

void TForm_Parecer_Esfera::marca(int modo)
{
    for (int i = 0; i < m_lista->count(); ++i) {
        QListWidgetItem* item = m_lista->item(i);
        const bool marcado = modo == 2 ? item->checkState() != Qt::Checked : modo == 1;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm_Parecer_Esfera::btnMarcarTodosClick() { marca(1); }
void TForm_Parecer_Esfera::btnDesmarcarTodosClick() { marca(0); }
void TForm_Parecer_Esfera::btnInverterClick() { marca(2); }

void TForm_Parecer_Esfera::btnGravarClick()
{
    QList<int> escolhidas;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked) escolhidas << i;
    if (escolhidas.isEmpty()) {
        ui::information(s("Nenhuma esfera foi selecionada para gravar no banco de dados. Verifique!"));
        reject();
        return;
    }
    QList<EsferaTemporaria> temporarias = m_temporarias;
    try {
        db::Transaction t(m_db);
        if (parecerGravado())
            m_db.exec(s("DELETE FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p"), {{s("p"), m_idParecer.toLongLong()}});
        for (int i : std::as_const(escolhidas)) {
            const int id = m_ids.at(i);
            if (parecerGravado()) {
                if (id < 1) continue;
                m_db.exec(s("INSERT INTO Rirod_ParecerEsferasAssoc (P_Id, E_Id) VALUES (:p, :e)"),
                          {{s("p"), m_idParecer.toLongLong()}, {s("e"), id}});
                continue;
            }
            const bool jaEsta = std::any_of(temporarias.cbegin(), temporarias.cend(),
                                            [id](const EsferaTemporaria& e) { return e.id == id; });
            if (jaEsta) continue;
            const QString texto = m_lista->item(i)->text();
            temporarias.append({id, texto.mid(texto.indexOf(s(" - ")) + 3)});
        }
        t.commit();
    } catch (const db::DbError& e) {
        // The links stay as they were; the user is told and may try again.
        ui::error(s("Erro ao gravar as esferas do parecer: ") + QString::fromUtf8(e.what()));
        return;
    }
    m_temporarias = temporarias;
    accept();
}

} // namespace lavrix::folders
