// End to end, as a new user would: a new data set in an empty folder, a small school typed into
// the data frame's grids and record edits, a teacher's week marked in the week-marks editor, a
// wrong abbreviation found by the page's check and mended from its error row, every session
// placed through Generar > Poner > "&Todas las sesiones", the incidents list of the '*' teacher
// closed, the data saved and read back.

#include "programa_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/FormPref.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/colocacion.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/gui/Generar.h"
#include "motor/invariantes.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

QString Artefactos()
{
    QString destino = qEnvironmentVariable("SELTAVIO_ARTEFACTOS");
    if (destino.isEmpty()) destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
    QDir().mkpath(destino);
    return destino;
}

// The records of the data set as text, array by array, for comparing a data set with itself
// after a save and a read.
std::vector<std::string> Datos()
{
    std::vector<std::string> r;
    const auto cuadro = [](const TRecurso &x) { return std::string(x.Cuadro, NumCeldasSemana); };
    for (int i = 0; i < NumNomAsig; ++i) {
        const TNomAsig &n = NomAsigs[i];
        std::ostringstream s;
        s << "nombre " << n.ID << '|' << n.ABREV << '|' << n.ABREV8 << '|' << n.NOMBRE << '|' << int(n.POND) << '|'
          << n.ACTIV << '|' << n.COLORFONDO << '|' << n.COLORFUENT << '|' << n.ESTILOFOND;
        r.push_back(s.str());
    }
    for (int i = 0; i < NumProfes; ++i) {
        const TRecurso &p = Profes[i];
        std::ostringstream s;
        s << "profesor " << p.ID << '|' << p.N << '|' << p.ABREV << '|' << p.NOMBRE << '|' << p.MAXHDIA << '|'
          << p.MINHDIA << '|' << p.DEPART << '|' << p.Condiciones << '|' << cuadro(p);
        r.push_back(s.str());
    }
    for (int i = 0; i < NumGrupos; ++i) {
        const TRecurso &g = Grupos[i];
        std::ostringstream s;
        s << "grupo " << g.ID << '|' << g.N << '|' << g.ABREV << '|' << g.TURNO << '|' << g.NIVEL << '|' << g.CURSO
          << '|' << g.GRUPO << '|' << g.MAXALUM << '|' << g.DESCRIP << '|' << g.Condiciones << '|' << cuadro(g);
        r.push_back(s.str());
    }
    for (int i = 0; i < NumAulas; ++i) {
        const TRecurso &a = Aulas[i];
        std::ostringstream s;
        s << "aula " << a.ID << '|' << a.N << '|' << a.ABREV << '|' << a.NOMBRE << '|' << a.MAXALUM << '|'
          << a.EDIFICIO << '|' << a.Condiciones << '|' << cuadro(a);
        r.push_back(s.str());
    }
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        std::ostringstream s;
        s << "linea " << l.ID << '|' << l.ASIG << '|' << l.GRUP << '|' << l.PROF << '|' << l.AULA << '|' << l.ACTIV
          << '|' << l.IdNomAsig << '|' << l.IdGrupo << '|' << l.IdProfe << '|' << l.IdAula << '|' << l.IdActiv << '|'
          << l.NHORAS << '|' << l.SESI << '|' << l.NALUM << '|' << int(l.TIPO) << '|' << l.NCON << '|'
          << l.NCONFLEX << '|' << l.NIVELCON << '|' << l.SESICON << '|' << l.Condiciones;
        r.push_back(s.str());
    }
    for (int i = 0; i < NumAsigProf; ++i) {
        const TAsigProf &a = AsigProfs[i];
        std::ostringstream s;
        s << "asigprof " << a.ID << '|' << a.IdNomAsig << '|' << a.ASIG << '|' << a.NIVEL << '|' << a.CURSO;
        for (int k = 0; k < 10; ++k) s << '|' << a.IdProfes[k] << ' ' << a.PR[k] << ' ' << int(a.NGR[k]);
        r.push_back(s.str());
    }
    return r;
}

// Keys typed into a widget, one event per character; letters QTest cannot name (accented ones)
// go as the text of a key without a code, as a keyboard layout sends them.
void Teclas(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &pulsada);
            QApplication::sendEvent(w, &soltada);
        }
    }
}

class ExtremoDatos : public ProgramaPrueba {
protected:
    TMainForm &Arrancar()
    {
        TMainForm &v = ArrancarPrograma();
        Activar();
        return v;
    }

    // The main window as the active one, as after a click on it: focus moves within it.
    void Activar()
    {
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    // Types a text into a cell of a grid as a user does: the cell made current, its editor opened
    // (as F2 does; a lookup column lends its combo), the text typed over the old one, Tab to
    // leave the cell.
    static void Teclear(RejillaDatos *rejilla, int fila, const char *campo, const QString &texto)
    {
        SCOPED_TRACE(std::string(campo) + " <- " + texto.toStdString());
        TTabla *t = rejilla->Tabla();
        ASSERT_NE(t, nullptr);
        const int columna = t->FieldByName(campo)->Index();
        rejilla->setFocus();
        rejilla->setCurrentIndex(rejilla->model()->index(fila, columna));
        ASSERT_EQ(rejilla->currentIndex().column(), columna) << "row " << fila << " of " << rejilla->model()->rowCount();
        rejilla->edit(rejilla->currentIndex());
        QApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(rejilla->isAncestorOf(editor)) << "no editor opened";
        if (auto *c = qobject_cast<QComboBox *>(editor->parentWidget())) editor = c;
        QWidget *destino = editor;
        if (auto *c = qobject_cast<QComboBox *>(editor); c && c->lineEdit()) destino = c->lineEdit();
        if (auto *l = qobject_cast<QLineEdit *>(destino)) l->selectAll();
        Teclas(destino, texto);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // A new row at the end of a grid: Down from its last row (or in an empty grid); a row the
    // grid already offers for typing (the names page of a new data set) is taken as it is.
    static int NuevaFila(RejillaDatos *rejilla)
    {
        rejilla->setFocus();
        const int filas = rejilla->model()->rowCount();
        if (TTabla *t = rejilla->Tabla(); t && t->State() == dsInsert && !t->Modified() && filas > 0) return filas - 1;
        if (filas > 0) {
            int columna = 0;
            while (rejilla->isColumnHidden(columna)) ++columna;
            rejilla->setCurrentIndex(rejilla->model()->index(filas - 1, columna));
        }
        QTest::keyClick(rejilla, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(rejilla->model()->rowCount(), filas + 1) << "Down on the last row appends one";
        return rejilla->currentIndex().row();
    }

    // Types into a record edit and leaves it.
    static void Rellenar(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        Teclas(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // A click on a cell of the week-marks grid, then keys typed on it.
    static void MarcarCelda(TFormPref &f, int hora, int columna, const char *teclas)
    {
        const QRect celda = Componente<QTableView>(f, "gridPref")->visualRect(f.Modelo->index(hora, columna));
        ASSERT_TRUE(celda.isValid()) << hora << ", " << columna;
        QTest::mouseClick(Componente<QTableView>(f, "gridPref")->viewport(), Qt::LeftButton, {}, celda.center());
        ASSERT_EQ(Componente<QTableView>(f, "gridPref")->currentIndex(), f.Modelo->index(hora, columna));
        ASSERT_TRUE(Componente<QTableView>(f, "gridPref")->hasFocus());
        QTest::keyClicks(Componente<QTableView>(f, "gridPref"), QString::fromLatin1(teclas));
        QApplication::processEvents();
    }

    static void IrA(TMarcoDatos &m, QWidget *pagina)
    {
        Componente<QTabWidget>(m, "PageControl")->setCurrentWidget(pagina);
        QApplication::processEvents();
    }

    // Generates to the end; the incidents list shown afterwards is captured and closed.
    void GenerarHastaElFin(QAction *entrada, int &incidencias)
    {
        incidencias = -1;
        ProgramaPrueba::GenerarHastaElFin(entrada, [&](QWidget *modal) {
            auto *l = qobject_cast<TFormIncidencias *>(modal);
            if (!l || !l->isVisible()) return false;
            incidencias = l->wwTableIncidencias.RecordCount();
            EXPECT_TRUE(l->grab().save(Artefactos() + QStringLiteral("/extremo_datos_incidencias.png")));
            l->BCerrar->click();
            return true;
        });
    }

};

TEST_F(ExtremoDatos, UnaEscuelaTecleadaSeGeneraSeGuardaYSeLeeIgual)
{
    TMainForm &v = Arrancar();

    // A new data set: five days of six hours, '*' teachers allowed.
    GuionDialogos parametros({[](QWidget *) {
        Componente<QSpinBox>(*FormParaGen, "EdDias")->setValue(5);
        Componente<QSpinBox>(*FormParaGen, "EdHoras")->setValue(6);
        Componente<QCheckBox>(*FormParaGen, "CBProfIndet")->setChecked(true);
        Componente<QPushButton>(*FormParaGen, "BOK")->click();
    }});
    v.Componente<QAction>("MNuevosDatos")->trigger();
    ASSERT_EQ(parametros.Hechos(), 1);
    Activar();
    ASSERT_TRUE(mensajes.Pregunto("ANONIMO.DAT"));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);

    // Subject names.
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    for (const auto &[abrev, nombre] : {std::pair{"MAT", "Matem\xE1ticas"}, {"LEN", "Lengua"}, {"ING", "Ingl\xE9s"}}) {
        const int f = NuevaFila(nombres);
        Teclear(nombres, f, "ABREV", QString::fromLatin1(abrev));
        Teclear(nombres, f, "NOMBRE", DeCp1252(nombre));
    }
    EXPECT_EQ(NumNomAsig, 3) << "names stored";

    // Teachers, groups and rooms through their record pages: the navigator's insert, then the
    // record's edits.
    IrA(*m, m->PaginaDe(PaginaDatos::Profes));
    for (const auto &[abrev, nombre] : {std::pair{"P1", "Ana"}, {"P2", "Luis"}, {"P3", "Eva"}}) {
        Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar)->click();
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf"), QString::fromLatin1(abrev));
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditNombreProf"), QString::fromLatin1(nombre));
    }
    IrA(*m, m->PaginaDe(PaginaDatos::Grupos));
    for (const char *grupo : {"A", "B"}) {
        Componente<NavegadorDatos>(*m, "wwDBNavigator2")->BotonDe(NavegadorDatos::Insertar)->click();
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevGrup"), QStringLiteral("1") + QString::fromLatin1(grupo));
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditNivelGrup"), QStringLiteral("ESO"));
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditCursoGrup"), QStringLiteral("1"));
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditGrupGrup"), QString::fromLatin1(grupo));
    }
    IrA(*m, m->PaginaDe(PaginaDatos::Aulas));
    for (const auto &[abrev, nombre] : {std::pair{"A1", "Aula uno"}, {"A2", "Aula dos"}}) {
        Componente<NavegadorDatos>(*m, "wwDBNavigator3")->BotonDe(NavegadorDatos::Insertar)->click();
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevAula"), QString::fromLatin1(abrev));
        Rellenar(Componente<EdicionCampoMascara>(*m, "wwDBEditNomAula"), QString::fromLatin1(nombre));
    }
    EXPECT_EQ(NumProfes, 3);
    EXPECT_EQ(NumGrupos, 2);
    EXPECT_EQ(NumAulas, 2);

    // P1's week in the week-marks editor docked beside the teachers page: Monday's and Tuesday's
    // first hour and Friday's last undesired, typed on the editor's grid ('P' is taken as 'p',
    // Space turns '.' into 'p'); leaving the grid for the teacher's record stores them. Undesired
    // cells still leave every line allowed, so the run's checks stay quiet.
    IrA(*m, m->PaginaDe(PaginaDatos::Profes));
    Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Primero)->click();
    QApplication::processEvents();
    auto *pref = qobject_cast<TFormPref *>(FormPref.data());
    ASSERT_NE(pref, nullptr);
    ASSERT_TRUE(pref->isVisible());
    EXPECT_TRUE(v.Componente<QFrame>("PanelInfo")->isAncestorOf(pref));
    EXPECT_EQ(pref->windowTitle(), QStringLiteral("Preferencias: P1"));
    MarcarCelda(*pref, 0, 0, "pP");   // each mark moves on a day
    EXPECT_EQ(Componente<QTableView>(*pref, "gridPref")->currentIndex(), pref->Modelo->index(0, 4));
    MarcarCelda(*pref, 5, 8, " ");
    EXPECT_EQ(Componente<QTableView>(*pref, "gridPref")->currentIndex(), pref->Modelo->index(5, 8));
    QTest::mouseClick(Componente<EdicionCampoMascara>(*m, "wwDBEditNombreProf"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(pref->isAncestorOf(QApplication::focusWidget()));
    const std::string semanaP1 = "pp..........pp" + std::string(44, '.') + "pp";
    EXPECT_EQ(std::string(Profes[0].Cuadro, 60), semanaP1);
    EXPECT_EQ(DataMod->TablaProf.FieldByName("ABREV")->AsString(), "P1");
    EXPECT_EQ(DataMod->TablaProf.FieldByName("CUAD1")->AsString(), semanaP1);
    EXPECT_EQ(DataMod->TablaProf.FieldByName("CUAD2")->AsString(), "");
    EXPECT_EQ(std::string(Profes[1].Cuadro, 60), std::string(60, '.')) << "only P1 is marked";

    // The subjects of teachers: Spanish of the first course is P3's, in both groups.
    IrA(*m, m->PaginaDe(PaginaDatos::AsigProf));
    ASSERT_EQ(m->Pagina(), PaginaDatos::AsigProf);
    RejillaDatos *ap = Componente<RejillaDatos>(*m, "DBGridAsigDeProf");
    const int fp = NuevaFila(ap);
    Teclear(ap, fp, "ASIG", QStringLiteral("LEN"));
    Teclear(ap, fp, "NIVEL", QStringLiteral("ESO"));
    Teclear(ap, fp, "CURSO", QStringLiteral("1"));
    Teclear(ap, fp, "PR1", QStringLiteral("P3"));
    Teclear(ap, fp, "NGR1", QStringLiteral("2"));

    // The session lines: English of both groups at once (connection 1), Spanish with a '*'
    // teacher in both, also at once (connection 2), so that the run can give P3 to one group
    // only and lists the other as an incident; and mathematics with a group mistyped.
    struct Linea {
        const char *asig, *grup, *prof, *aula, *nhoras, *ncon;
    };
    const Linea lineas[] = {{"ING", "1A", "P1", "A1", "2", "1"}, {"ING", "1B", "P2", "A2", "2", "1"},
                            {"LEN", "1A", "*", "A1", "3", "2"},  {"LEN", "1B", "*", "A2", "3", "2"},
                            {"MAT", "1A", "P1", "A1", "4", ""},  {"MAT", "1C", "P2", "A2", "4", ""}};
    IrA(*m, m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    for (const Linea &l : lineas) {
        const int f = NuevaFila(g);
        Teclear(g, f, "ASIG", QString::fromLatin1(l.asig));
        Teclear(g, f, "GRUP", QString::fromLatin1(l.grup));
        Teclear(g, f, "PROF", QString::fromLatin1(l.prof));
        Teclear(g, f, "AULA", QString::fromLatin1(l.aula));
        Teclear(g, f, "NHORAS", QString::fromLatin1(l.nhoras));
        if (*l.ncon) {
            Teclear(g, f, "NCON", QString::fromLatin1(l.ncon));
            Teclear(g, f, "SESICON", QString(std::atoi(l.nhoras), QChar(u'1')));
        }
    }
    EXPECT_EQ(NumLineasAsig, 6);

    // Leaving the page checks it: the unknown group is listed, and its row leads to the cell.
    IrA(*m, m->PaginaDe(PaginaDatos::Conex));
    ASSERT_EQ(HayErrores, 1);
    RejillaDatos *gridErrores = Componente<RejillaDatos>(*m, "gridErrores");
    ASSERT_NE(gridErrores->Tabla(), nullptr);
    TTabla &errores = *gridErrores->Tabla();
    int filaError = -1;
    for (int i = 0; i < errores.RecordCount() && filaError < 0; ++i)
        if (errores.AsStringEnFila(i, errores.FieldByName("TEXTO")->Index()).find("Grupo desconocido") != std::string::npos)
            filaError = i;
    ASSERT_GE(filaError, 0) << "the unknown group is not listed";
    // A click on the row takes the focus to the error list; the double click follows it.
    const int texto = errores.FieldByName("TEXTO")->Index();
    QTest::mouseClick(gridErrores->viewport(), Qt::LeftButton, {},
                      gridErrores->visualRect(gridErrores->model()->index(filaError, texto)).center());
    QApplication::processEvents();
    QTest::mouseDClick(gridErrores->viewport(), Qt::LeftButton, {},
                       gridErrores->visualRect(gridErrores->model()->index(filaError, texto)).center());
    QApplication::processEvents();
    ASSERT_EQ(m->Pagina(), PaginaDatos::Asig);
    ASSERT_EQ(g->CampoActual()->FieldName(), "GRUP");
    EXPECT_EQ(g->Tabla()->FieldByName("GRUP")->AsString(), "1C");
    Teclear(g, g->currentIndex().row(), "GRUP", QStringLiteral("1B"));

    IrA(*m, m->PaginaDe(PaginaDatos::NomAsg));
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(NumAsigProf, 1);
    // Every line as typed, the group mended; the lookups resolved the indexes.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TLineaAsig &l = LineasAsig[i];
        EXPECT_STREQ(l.ASIG, lineas[i].asig);
        EXPECT_STREQ(l.GRUP, i == 5 ? "1B" : lineas[i].grup);
        EXPECT_STREQ(l.PROF, lineas[i].prof);
        EXPECT_STREQ(l.AULA, lineas[i].aula);
        EXPECT_STREQ(l.NHORAS, lineas[i].nhoras);
        EXPECT_EQ(l.IdGrupo, i % 2);
        EXPECT_EQ(l.IdProfe, *lineas[i].prof == '*' ? INDETERMINADO : lineas[i].prof[1] - '1');
    }
    EXPECT_TRUE(m->grab().save(Artefactos() + QStringLiteral("/extremo_datos_marco.png")));
    // Typing the school showed no message beyond the new data set's notice.
    std::vector<std::string> mostrados;
    for (const MensajesGuionados::Pregunta &p : mensajes.preguntas) mostrados.push_back(p.texto);
    EXPECT_EQ(mostrados.size(), 1u) << ::testing::PrintToString(mostrados);

    // Entering the solution panel checks every table: nothing is left.
    ASSERT_NE(MarcoSoluc, nullptr);
    MarcoSoluc->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(HayErrores, 0);

    int incidencias = -1;
    GenerarHastaElFin(v.Componente<QAction>("MPonerTodas"), incidencias);
    EXPECT_EQ(incidencias, 1) << "the second '*' line of the connection finds no teacher";
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});

    // Saved under a name and read back: the same data.
    const std::string ruta = carpeta / "escuela.dat";
    dialogos.ResponderArchivo(ruta);
    v.Componente<QAction>("MSalvarDatos")->trigger();
    ASSERT_EQ(RutaDatos, ruta);
    const std::vector<std::string> guardados = Datos();
    dialogos.ResponderArchivo(ruta);
    v.Componente<QAction>("MAbrirDatos")->trigger();
    ASSERT_EQ(RutaDatos, ruta);
    EXPECT_EQ(Datos(), guardados);
    EXPECT_EQ(std::string(Profes[0].Cuadro, 60), semanaP1);

    // The editor shows P1's marks again beside the teachers page of the data read back.
    m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    IrA(*m, m->PaginaDe(PaginaDatos::Profes));
    Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Primero)->click();
    QApplication::processEvents();
    pref = qobject_cast<TFormPref *>(FormPref.data());
    ASSERT_NE(pref, nullptr);
    ASSERT_TRUE(pref->isVisible());
    EXPECT_EQ(pref->windowTitle(), QStringLiteral("Preferencias: P1"));
    QStringList vistas;   // hour by hour, Monday to Friday
    for (int hora = 0; hora < 6; ++hora) {
        QString fila;
        for (int dia = 0; dia < 5; ++dia) fila += pref->Modelo->index(hora, 2 * dia).data().toString();
        vistas << fila;
    }
    EXPECT_EQ(vistas.join(u'|'), QStringLiteral("pp...|.....|.....|.....|.....|....p"));
}

} // namespace
