#include "shell/parameters/panels/ligacoessistema.h"

#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::shell {

namespace ligacoessistema {

class RadioLink : public db::FieldLink {
public:
    RadioLink(QGroupBox* grupo, QButtonGroup* botoes, db::RecordSet* rs, const QString& campo)
        : FieldLink(grupo, rs, campo), m_botoes(botoes)
    {
        ui::conecta(botoes, &QButtonGroup::idClicked, this, [this](int id) {
            if (!m_editavel) {
                refresh();
                return;
            }
            write(id);
        });
        refresh();
    }

protected:
    void show(const QVariant& valor, const db::Field*) override
    {
        m_botoes->setExclusive(false);
        for (QAbstractButton* b : m_botoes->buttons()) b->setChecked(!valor.isNull() && m_botoes->id(b) == valor.toInt());
        m_botoes->setExclusive(true);
    }
    void setEditable(bool on) override { m_editavel = on; }

private:
    QButtonGroup* m_botoes;
    bool m_editavel = false;
};

class LegendaClicavel : public QObject {
public:
    LegendaClicavel(QAbstractButton* botao, QObject* pai) : QObject(pai), m_botao(botao) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && m_botao->isEnabled()) {
            m_botao->setFocus(Qt::MouseFocusReason);
            m_botao->click();
            return true;
        }
        return false;
    }

private:
    QAbstractButton* m_botao;
};

class FormatoExibicao : public QObject {
public:
    FormatoExibicao(QLineEdit* edit, db::RecordSet* rs, QString coluna, QString mascara)
        : QObject(edit), m_edit(edit), m_rs(rs), m_coluna(std::move(coluna)), m_mascara(std::move(mascara))
    {
        edit->installEventFilter(this);
        // Connected after the edit's own link: runs once it has shown the value.
        connect(rs, &db::RecordSet::fieldChanged, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::currentChanged, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::rowsReset, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::stateChanged, this, [this] { exibe(); });
        exibe();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (const db::Field* f = campo()) {
                const QString texto = f->formatValue(f->value());
                if (m_edit->text() != texto) m_edit->setText(texto);
            }
        } else if (e->type() == QEvent::FocusOut) {
            // After the edit has written its text (and the decoration its amount).
            QMetaObject::invokeMethod(this, [this] { exibe(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const db::Field* campo() const { return m_rs->isActive() && !m_rs->isEmpty() ? m_rs->findField(m_coluna) : nullptr; }
    void exibe()
    {
        if (m_edit->hasFocus()) return;
        const db::Field* f = campo();
        if (!f) return;
        const QString texto = report::formatValue(f->value(), m_mascara);
        if (m_edit->text() != texto) m_edit->setText(texto);
    }

    QLineEdit* m_edit;
    db::RecordSet* m_rs;
    QString m_coluna;
    QString m_mascara;
};

} // namespace ligacoessistema

void LigaRadioSistema(QGroupBox* grupo, QButtonGroup* botoes, db::RecordSet* rs, const QString& campo)
{
    new ligacoessistema::RadioLink(grupo, botoes, rs, campo);
}

void FormataExibicaoSistema(QLineEdit* edit, db::RecordSet* rs, const QString& coluna, const QString& mascara)
{
    new ligacoessistema::FormatoExibicao(edit, rs, coluna, mascara);
}

void LegendaClicaBotao(QWidget* legenda, QAbstractButton* botao)
{
    legenda->installEventFilter(new ligacoessistema::LegendaClicavel(botao, legenda));
}

QList<QPair<int, QString>> OpcoesSistema(const char* texto)
{
    QList<QPair<int, QString>> lista;
    for (const QString& item : ::lavrix::text::s(texto).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int igual = item.indexOf(QLatin1Char('='));
        lista.append({item.left(igual).toInt(), item.mid(igual + 1)});
    }
    return lista;
}

QPushButton* BotaoSistema(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(::lavrix::text::s(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

void EstadoBotoesTabela(db::RecordSet* rs, QPushButton* inserir, QPushButton* gravar, QPushButton* apagar, QPushButton* cancela)
{
    const bool aberto = rs->isActive();
    const bool editando = rs->isEditing();
    inserir->setEnabled(aberto && !editando);
    apagar->setEnabled(aberto && !editando && !rs->isEmpty());
    gravar->setEnabled(aberto && editando);
    cancela->setEnabled(aberto && editando);
}

ui_common::Grid* GradeTabelaSistema(QWidget* pai, const char* nome, db::RecordSet* rs,
                                    const QList<ui_common::ColunaGrid>& colunas)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QLatin1String(nome));
    ui_common::bindGrid(g, rs, colunas);
    g->setStateProvider([rs] { return rs->state(); });
    return g;
}

void ReabreConsultaSistema(db::RecordSet* rs)
{
    rs->close();
    rs->setDatabase(core::database());
    rs->open();
}

} // namespace lavrix::shell
